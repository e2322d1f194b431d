// The player's store in IndexedDB, read before the game's main() runs. Every write is its own
// transaction, committed at once, so a finished action survives a reload or a closed tab. One tab
// at a time owns the store (a Web Lock held until the tab closes); another plays in memory.
var fsStore = {
  db: null,
  entries: [],
  note: '',

  say: function (text) {
    fsStore.note = text;
    console.warn(text);
    var note = document.getElementById('note');
    if (note) {
      note.textContent = text;
      note.hidden = false;
    }
  },

  goInMemory: function (why) {
    fsStore.db = null;
    fsStore.say('PrefStore: ' + why + '; this session\'s changes stay in memory only');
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
      else fsStore.goInMemory('the game is open in another tab');
    } catch (error) {
      fsStore.goInMemory('IndexedDB cannot be opened (' + error + ')');
    }
  },

  put: function (key, value) {
    if (!fsStore.db) return;
    try {
      var transaction = fsStore.db.transaction('prefs', 'readwrite', { durability: 'strict' });
      transaction.objectStore('prefs').put(value, key);
      transaction.onabort = function () {
        fsStore.goInMemory('saving \'' + key + '\' failed (' + transaction.error + ')');
      };
      if (transaction.commit) transaction.commit();
    } catch (error) {
      fsStore.goInMemory('saving \'' + key + '\' failed (' + error + ')');
    }
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('fs-store');
  fsStore.open().then(function () { removeRunDependency('fs-store'); });
});
