// Debian's Chromium and Firefox ESR, headless, driven by puppeteer-core
// (Chromium over its DevTools protocol, Firefox over WebDriver BiDi). No
// browser is downloaded.
import puppeteer from 'puppeteer-core';

export const BROWSERS = [
  {
    name: 'Chromium',
    options: {
      browser: 'chrome',
      executablePath: '/usr/bin/chromium',
      headless: true,
      // Root may run no sandboxed Chromium.
      args: ['--no-sandbox'],
    },
    // Reading back what the page copied.
    clipboardPermissions: ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write'],
  },
  {
    name: 'Firefox',
    options: {
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      headless: true,
      // Reading the clipboard from the page without the paste menu.
      extraPrefsFirefox: { 'dom.events.testing.asyncClipboard': true },
    },
    clipboardPermissions: [],
  },
];

export function launch(browser) {
  return puppeteer.launch(browser.options);
}
