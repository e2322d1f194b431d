// Plays the browser build in Debian's Chromium as a player would on a phone (390 x 844 CSS px at
// three device pixels each, touch), by taps on the canvas: the choice screen, the studio, a dress,
// Done, the rating, the chest; then reloads the page and finds the coins kept; a second tab plays
// in memory. Around that it checks what makes the page a web app: a valid manifest and icons, the
// canvas at the screen's resolution, files sent compressed, an idle main thread on a still
// screen, sound silent in a hidden tab, no Quit, links in a new tab, the game starting and playing
// with the server gone, and a new build taking over. It serves the site itself, so that it can
// stop the server. Usage: node play-test.mjs SITE_FOLDER SCREENSHOT_FOLDER
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const [site, shots] = process.argv.slice(2);
const kCanvas = { width: 1080, height: 1920 };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kWait = 60000;
// Share of wall time the page's main thread may spend on a still screen.
const kMostBusy = 0.10;
const kStillSeconds = 5;

// The site on a loopback port; serving it again on the same port keeps the page's origin.
function serve(folder, port = 0) {
  const server = spawn('python3', [join(dirname(fileURLToPath(import.meta.url)), 'serve.py'), folder, '--port', String(port)],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const stopped = new Promise(done => server.on('exit', done));
  const stop = () => { server.kill(); return stopped; };
  return new Promise((resolve, reject) => {
    stopped.then(code => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', text => {
      const found = /http:\/\/[^ \n]*/.exec(String(text));
      if (found) resolve({ url: found[0], stop });
    });
  });
}

let server = await serve(site);
const url = server.url;
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const context = await browser.newContext(kPhone);
// Nothing leaves this machine: an address outside the site (a link the game opens) is answered here.
await context.route(request => !request.href.startsWith(url), route => route.fulfill({ status: 200, contentType: 'text/html', body: 'elsewhere' }));
// Every share the loading bar showed, in order.
await context.addInitScript(() => {
  window.fsShares = [];
  new MutationObserver(() => {
    const share = document.getElementById('share');
    if (share && share.textContent !== window.fsShares.at(-1)) window.fsShares.push(share.textContent);
  }).observe(document, { subtree: true, childList: true, characterData: true });
});
const page = await context.newPage();
page.on('pageerror', error => { console.log(`page error: ${error.message}`); process.exitCode = 1; });
const sent = new Map();
page.on('response', response => sent.set(new URL(response.url()).pathname, response.headers()['content-encoding']));

const scene = () => page.evaluate(() => Module.ccall('fs_scene', 'string', [], []));
const stored = key => page.evaluate(k => Module.ccall('fs_stored_int', 'number', ['string'], [k]), key);
const shown = name => page.evaluate(n => Module.ccall('fs_where', 'string', ['string'], [n]), name);

async function waitFor(what, check) {
  const until = Date.now() + kWait;
  while (Date.now() < until) {
    if (await check()) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`gave up waiting for ${what} (scene ${await scene()})`);
}
const waitForScene = name => waitFor(`scene ${name}`, async () => (await scene()) === name);
const waitForShown = name => waitFor(`${name} shown`, async () => (await shown(name)) !== '');

// A finger on the object's centre, mapped through the letterbox the page shows.
async function tap(name) {
  await waitForShown(name);
  const [x, y] = (await shown(name)).split(' ').map(Number);
  const box = await page.locator('#canvas').boundingBox();
  const scale = Math.min(box.width / kCanvas.width, box.height / kCanvas.height);
  const left = box.x + (box.width - kCanvas.width * scale) / 2;
  const top = box.y + (box.height - kCanvas.height * scale) / 2;
  await page.touchscreen.tap(left + (x + kCanvas.width / 2) * scale, top + (kCanvas.height / 2 - y) * scale);
  await page.waitForTimeout(200);
}

async function open() {
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.fsCanvas && Module.fsCanvas.firstFrameMs, null, { timeout: kWait });
  const firstFrame = await page.evaluate(() => Module.fsCanvas.firstFrameMs);
  console.log(`first frame after ${Math.round(firstFrame)} ms (page load to frame ${Date.now() - started} ms)`);
}

// The manifest as Chromium reads it, and each of its icons fetched.
async function checkManifest(cdp) {
  const { url: address, errors, data } = await cdp.send('Page.getAppManifest');
  expect(`the page links a manifest that parses (${address})`, address.endsWith('manifest.webmanifest') && data && errors.length === 0);
  const manifest = JSON.parse(data);
  expect('the manifest names the game', manifest.name === 'Fashion Studio' && manifest.short_name);
  expect(`it opens as an app in portrait (${manifest.display}, ${manifest.orientation})`,
         ['standalone', 'fullscreen'].includes(manifest.display) && manifest.orientation === 'portrait');
  expect('it has a theme colour', /^#[0-9a-f]{6}$/i.test(manifest.theme_color));
  const sizes = new Set(manifest.icons.map(icon => icon.sizes));
  expect('it has icons of 192 and 512 px', sizes.has('192x192') && sizes.has('512x512'));
  const icons = [...manifest.icons.map(icon => icon.src),
                 ...await page.$$eval('link[rel=icon], link[rel=apple-touch-icon]', links => links.map(link => link.getAttribute('href')))];
  for (const icon of new Set(icons)) {
    const size = await page.evaluate(src => new Promise(resolve => {
      const picture = new Image();
      picture.onload = () => resolve(`${picture.naturalWidth}x${picture.naturalHeight}`);
      picture.onerror = () => resolve('none');
      picture.src = src;
    }), icon);
    expect(`the icon ${icon} shows (${size})`, size !== 'none');
  }
}

// The main thread's busy time over a few seconds of a screen nobody touches.
async function busyShare(cdp) {
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const [before, from] = [await busy(), Date.now()];
  await page.waitForTimeout(kStillSeconds * 1000);
  return (await busy() - before) / ((Date.now() - from) / 1000);
}

function expect(what, ok) {
  if (!ok) throw new Error(`expected ${what}`);
  console.log(`ok: ${what}`);
}

try {
  await open();
  for (const file of ['/index.wasm', '/index.data'])
    expect(`${file} sent with a Content-Encoding (${sent.get(file)})`, ['br', 'gzip'].includes(sent.get(file)));
  const shares = (await page.evaluate(() => fsShares)).map(text => parseInt(text)).filter(Number.isFinite);
  expect(`the loading bar counted the download (${shares.length} steps to ${shares.at(-1)} %)`,
         shares.some(share => share > 0 && share < 100) && shares.at(-1) === 100);
  const cdp = await context.newCDPSession(page);
  await checkManifest(cdp);
  await tap('AcceptBtn'); // a new player's privacy consent, on the splash
  await waitForScene('EventSelection');
  const element = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height, c.clientWidth, c.clientHeight]; });
  expect(`the canvas holds ${element[0]} x ${element[1]} pixels for ${element[2]} x ${element[3]} CSS px`,
         element[0] === element[2] * kPhone.deviceScaleFactor && element[1] === element[3] * kPhone.deviceScaleFactor);
  await page.waitForTimeout(1000);
  await cdp.send('Performance.enable');
  const share = await busyShare(cdp);
  expect(`the main thread busy ${(share * 100).toFixed(1)} % of ${kStillSeconds} s on the still first screen`, share <= kMostBusy);
  await page.screenshot({ path: `${shots}/web-choice.png` });
  await tap('DressUpBtn');
  await waitForScene('Loading2');
  await waitForShown('TapToContinueObject');
  await tap('LoadingScreen');
  await waitForScene('Zevevurirorar Erodidoza');
  // The description card closes itself, then the dress strip slides in.
  await page.waitForTimeout(6000);

  // The strip shows five of its shuffled dresses at a time: the first open one in view.
  let dress = '';
  for (let i = 0; i < 9 && !dress; ++i) {
    const where = await shown(`longDressBtns[${i}]`);
    if (where !== '' && Math.abs(Number(where.split(' ')[0])) < kCanvas.width / 2 - 90) dress = `longDressBtns[${i}]`;
  }
  expect('an open dress in view', dress !== '');
  await tap(dress);
  await page.waitForTimeout(1000);
  expect('the long dress on the model', (await shown('LongDress')) !== '');
  await page.screenshot({ path: `${shots}/web-studio.png` });
  const sound = await page.evaluate(() => ({ state: Module.fsAudio.context.state, clips: Module.fsAudio.clips.size }));
  expect(`sound after the first touch (${sound.state}, ${sound.clips} clips)`, sound.state === 'running' && sound.clips > 0);
  expect('the first tab saves', await page.locator('#note').isHidden());
  // A hidden tab holds its sound; shown again, it plays on.
  const hidden = async state => page.evaluate(async hide => {
    Object.defineProperty(document, 'hidden', { value: hide, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise(resolve => setTimeout(resolve, 300));
    return Module.fsAudio.context.state;
  }, state);
  expect('the sound suspended in a hidden tab', (await hidden(true)) === 'suspended');
  expect('and running again when it shows', (await hidden(false)) === 'running');

  await tap('OkBtn');
  await page.waitForTimeout(3500);
  await tap('DoneBtn');
  await waitForShown('RatingComments');
  await page.waitForTimeout(500);
  await page.screenshot({ path: `${shots}/web-rating.png` });
  // The congratulations panel comes with its interstitial; its Continue opens the chest.
  await waitForShown('CongoPanel');
  await page.waitForTimeout(3500);
  await tap('MediatedInterstitial/AdClose');
  await page.waitForTimeout(1000);
  await tap('Continue');
  // The chest's own interstitial would come within 30 s of the last one: none shows.
  await waitForShown('ChestPanle');
  await waitForShown('NothanksBtn');
  expect('no second interstitial on the chest', (await shown('MediatedInterstitial')) === '');
  await page.screenshot({ path: `${shots}/web-chest.png` });
  await tap('NothanksBtn');
  const coins = await stored('TotalCoins');
  expect(`coins earned (${coins})`, coins > 0);

  await open();
  expect(`the ${coins} coins kept after a reload`, (await stored('TotalCoins')) === coins);

  // A second tab reads the same progress but keeps its own changes in memory, and says so.
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForFunction(() => window.Module && Module.fsCanvas && Module.fsCanvas.firstFrameMs, null, { timeout: kWait });
  const note = await second.locator('#note');
  expect('the second tab says it plays in memory', (await note.isVisible()) && /another tab/.test(await note.textContent()));
  await second.screenshot({ path: `${shots}/web-second-tab.png` });
  await second.close();

  // The main menu offers no Quit, and its links open in a tab of their own.
  await tap('MenuBtn');
  await waitForScene('MainMenuTovel');
  const [link] = await Promise.all([context.waitForEvent('page'), tap('RateBtn')]);
  await link.waitForLoadState();
  expect(`"Rate us" opens ${link.url()} in a new tab that cannot reach the game`,
         /^https:/.test(link.url()) && (await link.evaluate(() => window.opener)) === null);
  await link.close();
  await page.keyboard.press('Escape');
  await waitForShown('NoBtn');
  expect('the exit dialog offers no Quit in the browser', (await shown('YesBtn')) === '');
  await page.screenshot({ path: `${shots}/web-exit.png` });
  await tap('NoBtn');

  // With the server gone and the network off, the page starts and plays from its offline copy.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: kWait });
  await server.stop();
  await context.setOffline(true);
  await open();
  await waitForScene('EventSelection');
  expect(`the ${coins} coins there offline too`, (await stored('TotalCoins')) === coins);
  await tap('DressUpBtn');
  await waitForScene('Loading2');
  await waitForShown('TapToContinueObject');
  await tap('LoadingScreen');
  // A finished look opens the studio with painting from then on.
  await waitFor('a studio', async () => (await scene()).startsWith('Zevevurirorar Erodidoza'));
  await page.waitForTimeout(4000);
  await page.screenshot({ path: `${shots}/web-offline.png` });
  expect('the game plays with the network off', true);

  // A new build served in the same place takes over: the next start after it arrived plays it.
  const built = await page.evaluate(() => fsBuild.version);
  const next = mkdtempSync(join(tmpdir(), 'fs-next-build-'));
  try {
    cpSync(site, next, { recursive: true });
    for (const file of ['index.html', 'sw.js']) {
      writeFileSync(join(next, file), readFileSync(join(site, file), 'utf8').replaceAll(built, `${built}-next`));
      rmSync(join(next, `${file}.br`));
      rmSync(join(next, `${file}.gz`));
    }
    await context.setOffline(false);
    server = await serve(next, new URL(url).port);
    await open();
    const kept = () => page.evaluate(() => caches.keys());
    await waitFor('the new build kept', async () => (await kept()).join() === `fashion-studio-${built}-next`);
    await open();
    expect(`the new build plays after it arrived (${await page.evaluate(() => fsBuild.version)})`,
           (await page.evaluate(() => fsBuild.version)) === `${built}-next`);
  } finally {
    rmSync(next, { recursive: true, force: true });
  }
} catch (error) {
  console.log(`FAIL: ${error.message}`);
  await page.screenshot({ path: `${shots}/web-failure.png` });
  process.exitCode = 1;
} finally {
  await browser.close();
  await server.stop();
}
