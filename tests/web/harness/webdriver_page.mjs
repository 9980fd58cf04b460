// A browser driven over classic WebDriver (selenium-webdriver), with the
// calls of puppeteer's Browser and Page that the cases make, so that every
// case runs on it as written. One page is driven at a time, each in a
// window of its own beside the blank first window, which keeps the
// session. Classic WebDriver shows no console, so each page records what
// it reports as errors (console.error, uncaught exceptions and rejections)
// from the moment the driver has it (its load, or its DOMContentLoaded
// where the case waits for no more); they come as
// puppeteer's 'console' and 'pageerror' events, before each navigation and
// click and when takeReportedErrors() asks.
import { EventEmitter } from 'node:events';
import { readFile } from 'node:fs/promises';
import { setTimeout as sleep } from 'node:timers/promises';

import { Button, Key } from 'selenium-webdriver';

import { PAGE_LOAD_TIMEOUT, withCommandTimeout } from './webdriver_commands.mjs';

const POLLING = 50;
// WebKitWebDriver loses the answer to a script sent while a document is
// being replaced: a question asked while waiting gets this long.
const QUESTION_TIMEOUT = 2000;

// Puppeteer's names of the keys the cases press, as WebDriver sends them.
const KEYS = {
  Tab: Key.TAB, Enter: Key.ENTER, Escape: Key.ESCAPE, Delete: Key.DELETE,
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN, Control: Key.CONTROL, Shift: Key.SHIFT,
};
const keyOf = (name) => KEYS[name] ?? name;

const BUTTONS = { left: Button.LEFT, right: Button.RIGHT };

// A function of the cases' run in the page with its arguments; a promise
// it returns is waited for.
function call(fn) {
  return `return (${fn}).apply(null, arguments);`;
}

// puppeteer's "aria/NAME" and "aria/NAME[role="ROLE"]": elements by their
// accessible name (and role), as the browser computes them.
function ariaQuery(selector) {
  const match = selector.match(/^aria\/(.*?)(?:\[role="(\w+)"\])?$/);
  return match && { name: match[1], role: match[2] };
}

function recordErrors() {
  if (window.kalmurReportedErrors) return;
  const errors = window.kalmurReportedErrors = [];
  const consoleError = console.error;
  console.error = function (...args) {
    errors.push({ console: args.join(' ') });
    return consoleError.apply(this, args);
  };
  addEventListener('error', (event) => errors.push({ uncaught: event.message }));
  addEventListener('unhandledrejection', (event) => errors.push({
    uncaught: event.reason?.message ?? String(event.reason) }));
}

function takeErrors() {
  return window.kalmurReportedErrors?.splice(0) ?? [];
}

class ElementHandle {
  constructor(page, element) {
    this.page = page;
    this.element = element;
  }

  evaluate(fn, ...args) {
    return this.page.driver.executeScript(call(fn), this.element, ...args);
  }
}

class Keyboard {
  constructor(page) {
    this.page = page;
  }

  down(key) {
    return this.page.perform((actions) => actions.keyDown(keyOf(key)));
  }

  up(key) {
    return this.page.perform((actions) => actions.keyUp(keyOf(key)));
  }

  press(key) {
    return this.page.perform((actions) => actions.keyDown(keyOf(key)).keyUp(keyOf(key)));
  }

  type(text) {
    return this.page.perform((actions) => actions.sendKeys(text));
  }
}

class Mouse {
  constructor(page) {
    this.page = page;
  }

  click(x, y, { button = 'left' } = {}) {
    return this.page.perform((actions) => actions
      .move({ x: Math.round(x), y: Math.round(y), duration: 0 })
      .press(BUTTONS[button]).release(BUTTONS[button]));
  }
}

export class WebDriverPage extends EventEmitter {
  constructor(browser, handle) {
    super();
    this.browser = browser;
    this.driver = browser.driver;
    this.handle = handle;
    this.timeout = 30000;
    this.document = null;
    this.keyboard = new Keyboard(this);
    this.mouse = new Mouse(this);
  }

  setDefaultTimeout(timeout) {
    this.timeout = timeout;
  }

  perform(build) {
    return build(this.driver.actions({ async: true })).perform();
  }

  // The page's document, told apart from the one before by its time origin.
  async waitForDocument({ waitUntil = 'load' } = {}, before = this.document) {
    const ready = waitUntil === 'load' ? ['complete'] : ['interactive', 'complete'];
    await this.waitFor(async () => {
      const [document, state, address] = await this.ask(() =>
        [performance.timeOrigin, document.readyState, location.href]);
      return ready.includes(state) && document !== before && address !== 'about:blank' &&
             (this.document = document);
    }, this.timeout, 'the page to load');
    await this.evaluate(recordErrors);
  }

  async takeReportedErrors() {
    const errors = await this.evaluate(takeErrors).catch(() => []);
    for (const error of errors) {
      if ('uncaught' in error) this.emit('pageerror', new Error(error.uncaught));
      else this.emit('console', { type: () => 'error', text: () => error.console });
    }
  }

  // The session waits for each page's load (its strategy "normal"; with
  // "eager" WebKitWebDriver answers before the new document is there). For
  // a page to be driven from its DOMContentLoaded, as while its program is
  // held back, the navigation is not waited for.
  async goto(url, options = {}) {
    await this.takeReportedErrors();
    const before = this.document;
    if (options.waitUntil === 'domcontentloaded') {
      await this.driver.manage().setTimeouts({ pageLoad: 1 });
      await this.driver.get(url).catch((error) => {
        if (error.name !== 'TimeoutError') throw error;
      });
      await this.driver.manage().setTimeouts({ pageLoad: PAGE_LOAD_TIMEOUT });
    } else {
      await this.driver.get(url);
    }
    await this.waitForDocument(options, before);
  }

  async reload(options) {
    await this.takeReportedErrors();
    const before = this.document;
    await this.driver.navigate().refresh();
    await this.waitForDocument(options, before);
  }

  waitForNavigation(options) {
    return this.waitForDocument(options, this.document);
  }

  title() {
    return this.driver.getTitle();
  }

  evaluate(fn, ...args) {
    return this.driver.executeScript(call(fn), ...args);
  }

  // A question asked while waiting: an unanswered one counts as no.
  ask(fn, ...args) {
    return withCommandTimeout(QUESTION_TIMEOUT, () => this.evaluate(fn, ...args));
  }

  async waitFor(test, timeout, what) {
    const end = Date.now() + timeout;
    for (;;) {
      const result = await test().catch((error) => {
        if (Date.now() >= end) throw error;
        return null;
      });
      if (result) return result;
      if (Date.now() >= end) throw new Error(`Waiting for ${what} failed: ${timeout} ms exceeded`);
      await sleep(POLLING);
    }
  }

  waitForFunction(fn, { timeout = this.timeout } = {}, ...args) {
    return this.waitFor(() => this.ask(fn, ...args), timeout, `the function ${fn}`);
  }

  async $(selector) {
    const aria = ariaQuery(selector);
    if (!aria) {
      const element = await this.ask((css) => document.querySelector(css), selector);
      return element && new ElementHandle(this, element);
    }
    const candidates = await this.ask(() =>
      Array.from(document.querySelectorAll('input, button, a, dialog, [role]')));
    for (const element of candidates) {
      if (await element.getAccessibleName().catch(() => null) !== aria.name) continue;
      if (aria.role && await element.getAriaRole() !== aria.role) continue;
      return new ElementHandle(this, element);
    }
    return null;
  }

  waitForSelector(selector) {
    return this.waitFor(() => this.$(selector), this.timeout, `the selector ${selector}`);
  }

  async click(selector) {
    const handle = await this.waitForSelector(selector);
    await this.takeReportedErrors();
    await handle.element.click();
  }

  $eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) => {
      const element = document.querySelector(selector);
      if (!element) throw new Error('no element for ' + selector);
      return (${fn})(element, ...args);
    }`, selector, ...args);
  }

  $$eval(selector, fn, ...args) {
    return this.evaluate(`(selector, ...args) =>
      (${fn})(Array.from(document.querySelectorAll(selector)), ...args)`, selector, ...args);
  }

  async addScriptTag({ path }) {
    await this.evaluate((text) => {
      const script = document.createElement('script');
      script.textContent = text;
      document.head.append(script);
    }, await readFile(path, 'utf8'));
  }

  async setViewport({ width, height }) {
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    const outer = await this.driver.manage().window().getRect();
    await this.driver.manage().window().setRect({ width: outer.width + width - inner[0],
                                                  height: outer.height + height - inner[1] });
  }

  async close() {
    await this.takeReportedErrors();
    await this.browser.closePage(this);
  }
}
