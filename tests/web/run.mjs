// The calculator's page in Debian's Chromium, Firefox ESR and WebKitGTK:
//   node run.mjs SITE_DIR [ENGINE...]   (Chromium, Firefox, WebKit: all when none is named)
// with the widget layer's table of cases in contract/ beside SITE_DIR
// (cmake --build --preset web --target widget_contract_page).
// The site is served once; each browser is started once for all suites;
// each case opens a fresh page. The test programs some cases serve in
// place of the site's are in page-tests/ beside SITE_DIR. The time each
// engine took closes the output.
import path from 'node:path';
import { after, before, describe } from 'node:test';

import { BROWSERS } from './harness/browsers.mjs';
import { startSiteServer } from './harness/site_server.mjs';
import * as accessibility from './cases/accessibility.mjs';
import * as app from './cases/app.mjs';
import * as boxes from './cases/boxes.mjs';
import * as calculation from './cases/calculation.mjs';
import * as contract from './cases/contract.mjs';
import * as ending from './cases/ending.mjs';
import * as keyboard from './cases/keyboard.mjs';
import * as layout from './cases/layout.mjs';
import * as news from './cases/news.mjs';
import * as offline from './cases/offline.mjs';
import * as refusedWindow from './cases/refused_window.mjs';
import * as start from './cases/start.mjs';
import * as upgrade from './cases/upgrade.mjs';

const SUITES = [calculation, boxes, keyboard, layout, news, accessibility, ending, offline, app,
                start, upgrade, contract, refusedWindow];

const [site, ...engines] = process.argv.slice(2);
if (!site) throw new Error('usage: node run.mjs SITE_DIR [ENGINE...]');
const unknown = engines.filter((name) => !BROWSERS.some((browser) => browser.name === name));
if (unknown.length) throw new Error(`no engine ${unknown.join(', ')}`);

const times = [];
process.on('exit', () => {
  console.log(`engines: ${times.map(([name, ms]) => `${name} ${(ms / 1000).toFixed(1)} s`).join(', ')}`);
});

describe('the page', () => {
  let server;
  before(async () => { server = await startSiteServer(site); });
  after(() => server?.stop());

  for (const browser of BROWSERS.filter((b) => !engines.length || engines.includes(b.name))) {
    describe(browser.name, () => {
      // What every case of the suites needs, once it is there.
      const context = {
        site,
        pageTests: path.join(path.dirname(path.resolve(site)), 'page-tests'),
        browserInfo: browser,
        browser: null,
        startServer: startSiteServer,
        get url() { return server.url; },
      };
      let started;
      before(async () => {
        started = performance.now();
        context.browser = await browser.launch();
      });
      after(async () => {
        await context.browser?.close();
        times.push([browser.name, performance.now() - started]);
      });
      for (const suite of SUITES) suite.register(context);
    });
  }
});
