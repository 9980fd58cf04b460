// The calculator's page in Debian's Chromium and Firefox ESR:
//   node run.mjs SITE_DIR
// The site is served once; each browser is started once for all suites;
// each case opens a fresh page. The test programs some cases serve in
// place of the site's are in page-tests/ beside SITE_DIR.
import path from 'node:path';
import { after, before, describe } from 'node:test';

import { BROWSERS, launch } from './harness/browsers.mjs';
import { startSiteServer } from './harness/site_server.mjs';
import * as accessibility from './cases/accessibility.mjs';
import * as app from './cases/app.mjs';
import * as boxes from './cases/boxes.mjs';
import * as calculation from './cases/calculation.mjs';
import * as ending from './cases/ending.mjs';
import * as keyboard from './cases/keyboard.mjs';
import * as layout from './cases/layout.mjs';
import * as news from './cases/news.mjs';
import * as offline from './cases/offline.mjs';
import * as refusedWindow from './cases/refused_window.mjs';
import * as start from './cases/start.mjs';

const SUITES = [calculation, boxes, keyboard, layout, news, accessibility, ending, offline, app,
                start, refusedWindow];

const site = process.argv[2];
if (!site) throw new Error('usage: node run.mjs SITE_DIR');

describe('the page', () => {
  let server;
  before(async () => { server = await startSiteServer(site); });
  after(() => server?.stop());

  for (const browser of BROWSERS) {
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
      before(async () => { context.browser = await launch(browser); });
      after(() => context.browser?.close());
      for (const suite of SUITES) suite.register(context);
    });
  }
});
