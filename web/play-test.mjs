// Plays the browser build in Debian's Chromium as a player would, by taps on the canvas: the
// choice screen, the studio, a dress, Done, the rating, the chest; then reloads the page and
// finds the coins kept; a second tab plays in memory. Usage: node play-test.mjs URL SCREENSHOT_FOLDER
import { chromium } from 'playwright-core';

const [url, shots] = process.argv.slice(2);
const kCanvas = { width: 1080, height: 1920 };
const kWait = 60000;

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'] });
const context = await browser.newContext({ viewport: { width: 540, height: 960 }, hasTouch: true });
const page = await context.newPage();
page.on('pageerror', error => { console.log(`page error: ${error.message}`); process.exitCode = 1; });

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
  await page.waitForFunction(() => Module.fsCanvas && Module.fsCanvas.firstFrameMs, null, { timeout: kWait });
  const firstFrame = await page.evaluate(() => Module.fsCanvas.firstFrameMs);
  console.log(`first frame after ${Math.round(firstFrame)} ms (page load to frame ${Date.now() - started} ms)`);
}

function expect(what, ok) {
  if (!ok) throw new Error(`expected ${what}`);
  console.log(`ok: ${what}`);
}

try {
  await open();
  await waitForScene('EventSelection');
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
  await waitForShown('ChestPanle');
  await page.waitForTimeout(3500);
  await tap('MediatedInterstitial/AdClose');
  await waitForShown('NothanksBtn');
  await page.screenshot({ path: `${shots}/web-chest.png` });
  await tap('NothanksBtn');
  const coins = await stored('TotalCoins');
  expect(`coins earned (${coins})`, coins > 0);

  await open();
  expect(`the ${coins} coins kept after a reload`, (await stored('TotalCoins')) === coins);

  // A second tab reads the same progress but keeps its own changes in memory, and says so.
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForFunction(() => Module.fsCanvas && Module.fsCanvas.firstFrameMs, null, { timeout: kWait });
  const note = await second.locator('#note');
  expect('the second tab says it plays in memory', (await note.isVisible()) && /another tab/.test(await note.textContent()));
  await second.screenshot({ path: `${shots}/web-second-tab.png` });
  await second.close();
} catch (error) {
  console.log(`FAIL: ${error.message}`);
  await page.screenshot({ path: `${shots}/web-failure.png` });
  process.exitCode = 1;
} finally {
  await browser.close();
}
