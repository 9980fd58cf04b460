// After the first visit the page opens and computes with its server gone:
// the service worker keeps the whole site. The site has a server, and so
// an origin, of its own here, so that no other case meets the kept copy.
import assert from 'node:assert/strict';
import http from 'node:http';
import { describe, it } from 'node:test';

import { SUITE_TIMEOUT, withCalculator } from '../harness/cases.mjs';

function refused(url) {
  return new Promise((resolve) => {
    http.get(url, () => resolve(false)).on('error', (error) => resolve(error.code === 'ECONNREFUSED'));
  });
}

export function register(context) {
  describe('offline', { timeout: SUITE_TIMEOUT }, () => {
    it('opens and computes with the server stopped', async () => {
      const server = await context.startServer(context.site);
      try {
        await withCalculator(context, async (calculator) => {
          const { page } = calculator;
          await page.evaluate(() => navigator.serviceWorker.ready);
          await server.stop();
          assert.ok(await refused(server.url), 'the server is gone');
          await page.reload();
          await calculator.waitUntilReady();
          assert.equal((await calculator.execute('2', '1')).line, 'P(x<X)=0.393469');
        }, server.url);
      } finally {
        await server.stop();
      }
    });
  });
}
