// Debian's WebKitGTK, the engine of Safari: its MiniBrowser driven by
// WebKitWebDriver over classic WebDriver, on an X server of its own (Xvfb),
// whose clipboard is read with xclip. Each page is a WebDriverPage. The
// session's commands go out one at a time, each bounded
// (webdriver_commands.mjs).
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import net from 'node:net';
import { promisify } from 'node:util';

import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http/index.js';

import { OneCommandAtATime, PAGE_LOAD_TIMEOUT } from './webdriver_commands.mjs';
import { WebDriverPage } from './webdriver_page.mjs';

const MINIBROWSER = `/usr/lib/${process.arch === 'arm64' ? 'aarch64' : 'x86_64'}-linux-gnu/webkit2gtk-4.1/MiniBrowser`;

// The X display Xvfb chose, which it writes to the descriptor given.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                     { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const [chunk] = await once(xvfb.stdio[3], 'data');
  return { process: xvfb, display: `:${chunk.toString().trim()}` };
}

async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// The browser it starts has its environment.
async function startDriver(display, env) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, ...env, DISPLAY: display }, stdio: ['ignore', 'ignore', 'inherit'],
  });
  // It answers once it listens.
  for (let tries = 0; ; ++tries) {
    const answered = await new Promise((resolve) => {
      net.connect(port, '127.0.0.1').on('connect', function () { this.end(); resolve(true); })
        .on('error', () => resolve(false));
    });
    if (answered) break;
    if (tries === 100) throw new Error('WebKitWebDriver does not answer');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { process: driver, url: `http://127.0.0.1:${port}` };
}

class WebKitBrowser {
  // `env`: what the browser's environment adds, as GTK's settings.
  static async launch({ env = {} } = {}) {
    const xvfb = await startXvfb();
    const server = await startDriver(xvfb.display, env);
    const commands = new OneCommandAtATime(new Executor(new HttpClient(server.url)));
    const driver = WebDriver.createSession(commands, new Capabilities({
      browserName: 'MiniBrowser',
      pageLoadStrategy: 'normal',
      timeouts: { pageLoad: PAGE_LOAD_TIMEOUT },
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
    }));
    return new WebKitBrowser(xvfb, server, driver, await driver.getWindowHandle());
  }

  constructor(xvfb, server, driver, home) {
    this.xvfb = xvfb;
    this.server = server;
    this.driver = driver;
    // The first window stays, blank: the session ends with its last window.
    this.home = home;
  }

  async newPage() {
    await this.driver.switchTo().newWindow('window');
    return new WebDriverPage(this, await this.driver.getWindowHandle());
  }

  async closePage(page) {
    await this.driver.switchTo().window(page.handle);
    await this.driver.close();
    await this.driver.switchTo().window(this.home);
  }

  async clipboardText() {
    const { stdout } = await promisify(execFile)('xclip', ['-o', '-selection', 'clipboard'], {
      env: { ...process.env, DISPLAY: this.xvfb.display },
    }).catch(() => ({ stdout: null }));
    return stdout;
  }

  async close() {
    await this.driver.quit().catch(() => {});
    this.server.process.kill();
    this.xvfb.process.kill();
  }
}

export const launchWebKit = (options) => WebKitBrowser.launch(options);
