// The player's store in IndexedDB, read before the game's main() runs. Every save is one
// transaction, committed at once, so a finished action survives a reload or a closed tab. One tab
// at a time owns the store (a Web Lock held until the tab closes); another plays in memory.
var fsStore = {
  db: null,
  entries: [],
  note: '',

  // The diagnostic line goes to the console and the game's log; the player reads the page's note.
  goInMemory: function (why, forThePlayer) {
    fsStore.db = null;
    fsStore.note = 'PrefStore: ' + why + '; this session\'s changes stay in memory only';
    console.warn(fsStore.note);
    var note = document.getElementById('note');
    note.textContent = forThePlayer || 'Progress can\'t be saved in this browser right now.';
    note.hidden = false;
  },

  ownTheStore: function () {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('fashion-studio-store', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        if (lock) return new Promise(function () {});
      });
    });
  },

  openDatabase: function () {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open('fashion-studio', 1);
      request.onupgradeneeded = function () { request.result.createObjectStore('prefs'); };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function () { reject(request.error); };
    });
  },

  readAll: function (db) {
    return new Promise(function (resolve, reject) {
      var prefs = db.transaction('prefs', 'readonly').objectStore('prefs');
      var keys = prefs.getAllKeys(), values = prefs.getAll();
      values.onsuccess = function () {
        resolve(keys.result.map(function (key, i) { return [key, values.result[i]]; }));
      };
      values.onerror = function () { reject(values.error); };
    });
  },

  open: async function () {
    if (typeof indexedDB === 'undefined') return fsStore.goInMemory('this browser keeps no IndexedDB');
    try {
      var owner = await fsStore.ownTheStore();
      var db = await fsStore.openDatabase();
      fsStore.entries = await fsStore.readAll(db);
      if (owner) fsStore.db = db;
      else fsStore.goInMemory('the game is open in another tab', 'The game is open in another tab: what you do here is not saved.');
    } catch (error) {
      fsStore.goInMemory('IndexedDB cannot be opened (' + error + ')');
    }
  },

  staged: [],

  stage: function (key, value) { fsStore.staged.push([key, value]); },

  // Sends the staged changes as one transaction; false when this tab keeps them in memory.
  commit: function () {
    var changes = fsStore.staged;
    fsStore.staged = [];
    if (!fsStore.db) return false;
    try {
      var transaction = fsStore.db.transaction('prefs', 'readwrite', { durability: 'strict' });
      var prefs = transaction.objectStore('prefs');
      changes.forEach(function (change) { prefs.put(change[1], change[0]); });
      transaction.onabort = function () { fsStore.goInMemory('saving failed (' + transaction.error + ')'); };
      if (transaction.commit) transaction.commit();
      return true;
    } catch (error) {
      fsStore.goInMemory('saving failed (' + error + ')');
      return false;
    }
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('fs-store');
  fsStore.open().then(function () { removeRunDependency('fs-store'); });
});
