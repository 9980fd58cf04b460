// Installed as an app: the browser finds the site installable (its
// manifest, icons and service worker), and "EXIT" closes the app's window.
// Only Chromium tells the first. A page may close only a window a script
// opened, as an app's is opened for it; the page poses as an app window by
// its answer to display-mode, which no browser emulates for it. Safari
// puts the site on the home screen with the page's own icon and title.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { Calculator } from '../harness/calculator.mjs';
import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

export function register(context) {
  const skip = context.browserInfo.name !== 'Chromium' && 'only Chromium tells and poses';
  describe('app', { timeout: SUITE_TIMEOUT }, () => {
    it('names an opaque home-screen icon of 180 pixels and its title for Safari', async () => {
      await withCalculator(context, async (calculator) => {
        const homeScreen = await calculator.page.evaluate(async () => {
          const icon = new Image();
          icon.src = document.querySelector('link[rel="apple-touch-icon"]').href;
          await icon.decode();
          const canvas = document.createElement('canvas');
          canvas.width = icon.naturalWidth;
          canvas.height = icon.naturalHeight;
          const drawn = canvas.getContext('2d');
          drawn.drawImage(icon, 0, 0);
          return {
            size: [icon.naturalWidth, icon.naturalHeight],
            cornerAlpha: drawn.getImageData(0, 0, 1, 1).data[3],
            title: document.querySelector('meta[name="apple-mobile-web-app-title"]')?.content,
          };
        });
        assert.deepEqual(homeScreen, { size: [180, 180], cornerAlpha: 255, title: 'KALMUR' });
      });
    });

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
      assert.deepEqual(await calculator.reportedErrors(), []);
      await opener.close();
    });
  });
}
