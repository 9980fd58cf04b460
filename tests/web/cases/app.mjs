// Installed as an app: the browser finds the site installable (its
// manifest, icons and service worker), and "EXIT" closes the app's window.
// Only Chromium tells the first. A page may close only a window a script
// opened, as an app's is opened for it; the page poses as an app window by
// its answer to display-mode, which no browser emulates for it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { Calculator } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

export function register(context) {
  const skip = context.browserInfo.name !== 'Chromium' && 'only Chromium tells and poses';
  describe('app', { timeout: SUITE_TIMEOUT }, () => {
    it('is installable, with its manifest\'s name and icons', { skip }, async () => {
      await withCalculator(context, async (calculator) => {
        const { page } = calculator;
        await page.evaluate(() => navigator.serviceWorker.ready);
        const session = await page.createCDPSession();
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
        const manifest = await session.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        const parsed = JSON.parse(manifest.data);
        assert.equal(parsed.name, 'KALMUR');
        assert.equal(parsed.display, 'standalone');
        assert.ok(parsed.icons.some((icon) => icon.sizes === '512x512'));
      });
    });

    it('closes its app window on EXIT', { skip }, async () => {
      const opener = await context.browser.newPage();
      const opened = new Promise((resolve) => opener.once('popup', resolve));
      await opener.evaluate(() => window.open('about:blank'));
      const page = await opened;
      await page.evaluateOnNewDocument(() => {
        const query = window.matchMedia;
        window.matchMedia = (media) => (/display-mode: standalone/.test(media)
          ? { matches: true, media } : query.call(window, media));
      });
      const calculator = new Calculator(page);
      await page.goto(context.url);
      await calculator.waitUntilReady();
      const closed = new Promise((resolve) => page.once('close', resolve));
      // The window may close before the browser has acknowledged the
      // click's last event to the driver.
      await page.click('aria/EXIT').catch((error) => {
        if (error.name !== 'TargetCloseError') throw error;
      });
      await closed;
      assert.deepEqual(calculator.errors, []);
      await opener.close();
    });
  });
}
