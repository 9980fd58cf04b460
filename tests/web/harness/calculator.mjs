// The calculator's page as a person uses it: typing into the boxes, Tab,
// Enter and clicks; and what the page shows and says in return. Every page
// records the errors it reports (uncaught exceptions, console errors), for
// the case to check that there were none.

// The page's elements in the order the program puts them: the labels in the
// order they are painted, then the boxes and buttons in tab order.
export const CONTROL_ORDER = ['Label1', 'Label2', 'Label3', 'Label5', 'Label6', 'Label4',
                              'Edit1', 'Edit2', 'Button2', 'Button1'];

// The controls' elements in the window's client area (its caption heading
// aside), in the page's order.
export const CONTROLS = 'main > :is(div, input, button)';

const DIALOG = 'dialog[open]';

export class Calculator {
  static async open(browser, url) {
    const page = await browser.newPage();
    page.setDefaultTimeout(15000);
    const calculator = new Calculator(page);
    await page.goto(url);
    await calculator.waitUntilReady();
    return calculator;
  }

  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(`uncaught: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(`console: ${message.text()}`);
    });
  }

  // The page arrives with the window, busy until its program has taken
  // it over; the λ box has the focus.
  async waitUntilReady() {
    await this.page.waitForSelector('aria/λ=');
    await this.page.waitForFunction(() => document.querySelector('main.kalmur-form:not([aria-busy])') &&
                                         document.activeElement?.matches('main input'));
  }

  close() {
    return this.page.close();
  }

  // What the page has reported so far. A page driven over classic WebDriver
  // hands its errors over when asked; puppeteer's as they come.
  async reportedErrors() {
    await this.page.takeReportedErrors?.();
    return this.errors;
  }

  // Replaces the box's text with `text` as typed: a click into the box,
  // Ctrl+A, then the text (or Delete for none).
  async fill(boxName, text) {
    await this.page.click(`aria/${boxName}`);
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('a');
    await this.page.keyboard.up('Control');
    if (text === '') {
      await this.page.keyboard.press('Delete');
    } else {
      await this.page.keyboard.type(text);
    }
  }

  // Clicks "EXCUTE" with Enter after tabbing to it from the X box, and
  // waits for what that brings: a new result line or a box.
  async execute(lambda, x) {
    await this.fill('λ=', lambda);
    await this.fill('X=', x);
    await this.page.keyboard.press('Tab');
    await this.markAnnouncements();
    await this.page.keyboard.press('Enter');
    return this.waitForOutcome();
  }

  // What follows a click of "EXCUTE": each box shown on the way (dismissed
  // with Enter) and the line the live region then says, if any.
  async waitForOutcome() {
    const outcome = { boxes: [], line: null };
    for (;;) {
      await this.page.waitForFunction(
        (dialog) => document.querySelector(dialog) ||
          document.querySelector('.kalmur-news p:not([data-heard])'), {}, DIALOG);
      const box = await this.box();
      if (!box) break;
      outcome.boxes.push(box);
      await this.dismissBox();
      // A fault's box ends the click; the notice lets the calculation go on.
      if (box.caption !== 'kalmur.wasm') return outcome;
    }
    outcome.line = await this.page.$eval('.kalmur-news p:not([data-heard])', (p) => p.textContent);
    return outcome;
  }

  // Marks what the live region has said so far, so that the next line is
  // told from it even when its text is the same.
  markAnnouncements() {
    return this.page.evaluate(() => {
      document.querySelectorAll('.kalmur-news p').forEach((p) => p.setAttribute('data-heard', ''));
    });
  }

  // The open box: its caption, text, whether it shows the stop icon, its buttons.
  box() {
    return this.page.evaluate((dialog) => {
      const box = document.querySelector(dialog);
      if (!box) return null;
      return {
        caption: box.querySelector('.kalmur-box-caption').textContent,
        text: box.querySelector('.kalmur-box-text').textContent,
        stopIcon: !!box.querySelector('.kalmur-box-icon svg'),
        buttons: Array.from(box.querySelectorAll('button'), (b) => b.textContent),
        focused: document.activeElement?.textContent,
      };
    }, DIALOG);
  }

  async dismissBox() {
    await this.page.keyboard.press('Enter');
    await this.page.waitForFunction((dialog) => !document.querySelector(dialog), {}, DIALOG);
  }

  // The result label's caption.
  resultLine() {
    return this.controlText('Label5');
  }

  controlText(name) {
    return this.page.evaluate((controls, index) => {
      const element = document.querySelectorAll(controls)[index];
      return element.tagName === 'INPUT' ? element.value : element.textContent;
    }, CONTROLS, CONTROL_ORDER.indexOf(name));
  }

  // Every control's box in the page, by name.
  async boxes() {
    const rects = await this.page.$$eval(CONTROLS, (elements) => elements.map((e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    }));
    return Object.fromEntries(CONTROL_ORDER.map((name, i) => [name, rects[i]]));
  }

  // The name of the control with the focus, or the focused element's tag.
  focusedControl() {
    return this.page.evaluate((controls, order) => {
      const index = Array.from(document.querySelectorAll(controls)).indexOf(document.activeElement);
      return index >= 0 ? order[index] : document.activeElement?.tagName;
    }, CONTROLS, CONTROL_ORDER);
  }

  async press(key, modifier) {
    if (modifier) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    if (modifier) await this.page.keyboard.up(modifier);
  }
}
