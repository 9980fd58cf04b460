// The engines the page is driven in, each started once for all suites: Debian's
// Chromium and Firefox ESR, headless, driven by puppeteer-core (Chromium
// over its DevTools protocol, Firefox over WebDriver BiDi), and Debian's
// WebKitGTK over classic WebDriver (webkit.mjs). No browser is downloaded.
// Each engine also gives a page in a dark system scheme its own way
// (darkPage(browser): { page, close }).
import puppeteer from 'puppeteer-core';

import { launchWebKit } from './webkit.mjs';

// What the page copied, read back by the page itself.
const readByThePage = (page) => page.evaluate(() => navigator.clipboard.readText());

const FIREFOX = {
  browser: 'firefox',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
  // Reading the clipboard from the page without the paste menu.
  extraPrefsFirefox: { 'dom.events.testing.asyncClipboard': true },
};

// A page of a browser started for it alone: close() ends the browser.
async function pageOfItsOwn(browser) {
  const page = await browser.newPage();
  return { page, close: () => browser.close() };
}

export const BROWSERS = [
  {
    name: 'Chromium',
    launch: () => puppeteer.launch({
      browser: 'chrome',
      executablePath: '/usr/bin/chromium',
      headless: true,
      // Root may run no sandboxed Chromium.
      args: ['--no-sandbox'],
    }),
    // Chromium emulates the scheme for one page of the browser all share.
    async darkPage(browser) {
      const page = await browser.newPage();
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
      return { page, close: () => page.close() };
    },
    // Reading back what the page copied.
    clipboardPermissions: ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write'],
    clipboardText: readByThePage,
  },
  {
    name: 'Firefox',
    launch: () => puppeteer.launch(FIREFOX),
    // Firefox takes the scheme as a preference, for the whole browser.
    darkPage: async () => pageOfItsOwn(await puppeteer.launch({
      ...FIREFOX,
      extraPrefsFirefox: { ...FIREFOX.extraPrefsFirefox, 'layout.css.prefers-color-scheme.content-override': 0 },
    })),
    clipboardPermissions: [],
    clipboardText: readByThePage,
  },
  {
    name: 'WebKit',
    launch: launchWebKit,
    // WebKitGTK follows GTK's theme, which its environment may name dark.
    darkPage: async () => pageOfItsOwn(await launchWebKit({ env: { GTK_THEME: 'Adwaita:dark' } })),
    clipboardPermissions: [],
    // A page may read the clipboard only through the paste menu: the X
    // server's clipboard tells instead.
    clipboardText: (page) => page.browser.clipboardText(),
    // WebDriver sets no screen density: GTK's is the display's.
    densities: [1],
  },
];
