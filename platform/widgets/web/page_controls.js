// What the window's controls do with the keyboard and the mouse beyond what
// the page's own elements do, and the queue of clicks that the program's
// loop takes them from. A plain script that the page runs as it is read,
// before the program has started: the controls the page arrives with work
// from the first moment, and a click that comes before the program is
// ready waits in the queue for it. Every listener is on the document, so
// that the program's own elements and those the page arrived with are
// treated alike.
'use strict';

var KalmurControls = {
  clicks: [],
  wake: null,
  // The entry box that the left mouse button was last pressed on.
  pressedByLeft: null,
  // Whether the last press of a mouse button was of the main one.
  mainPress: true,

  arrowSteps: { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 },

  // The controls of the window in their tab order.
  order: function (form) {
    return Array.from(form.querySelectorAll('input, button'));
  },

  moveFocus: function (from, step) {
    var order = KalmurControls.order(from.closest('.kalmur-form'));
    order[(order.indexOf(from) + step + order.length) % order.length].focus();
  },

  // An entry box selects its whole text whenever it gains the focus other
  // than by a click of the left mouse button.
  pointerDown: function (event) {
    KalmurControls.pressedByLeft = event.button == 0 ? event.target : null;
    if (event.button == 2) KalmurControls.copyLine(event);
  },

  // A press of another button while one is held makes no pointerdown, so
  // each button's press is told by its mousedown (a touch makes one too).
  mouseDown: function (event) {
    KalmurControls.mainPress = event.button == 0;
  },

  focusIn: function (event) {
    var edit = event.target;
    if (!edit.matches || !edit.matches('.kalmur-form .kalmur-edit')) return;
    if (KalmurControls.pressedByLeft !== edit) edit.select();
    KalmurControls.pressedByLeft = null;
  },

  // A click by mouse or keyboard on a button of the window. Only the main
  // button clicks one, as on the desktop: WebKitGTK can report a right
  // button's release as the left's, and so a right-click as a click. A
  // pointer's click has a count, the keyboard's none. Pinned by the news
  // case "clicks a button with the main mouse button only".
  click: function (event) {
    if (event.detail && !KalmurControls.mainPress) return;
    var button = event.target.closest && event.target.closest('.kalmur-form .kalmur-button');
    if (button) KalmurControls.clicked(button);
  },

  keyDown: function (event) {
    var target = event.target;
    if (!target.closest || !target.closest('.kalmur-form')) return;
    if (event.key == 'Tab') {
      KalmurControls.tab(event);
    } else if (target.matches('.kalmur-button')) {
      KalmurControls.buttonKey(event);
    }
  },

  // Enter clicks a button only without Shift, Ctrl or Alt (the page
  // clicks it either way), and an arrow key moves the focus along the tab
  // order, wrapping around.
  buttonKey: function (event) {
    if (event.key == 'Enter' && (event.shiftKey || event.ctrlKey || event.altKey)) {
      event.preventDefault();
      return;
    }
    var step = KalmurControls.arrowSteps[event.key];
    if (step) {
      event.preventDefault();
      KalmurControls.moveFocus(event.target, step);
    }
  },

  // Tab from the last control returns to the first, Shift+Tab from the
  // first goes to the last, as in the desktop's window; elsewhere the
  // page's own Tab follows the same order. (F6 or Ctrl+L still reach the
  // browser's address bar.)
  tab: function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    var order = KalmurControls.order(event.target.closest('.kalmur-form'));
    var end = event.shiftKey ? order[0] : order[order.length - 1];
    if (event.target != end) return;
    event.preventDefault();
    KalmurControls.moveFocus(event.target, event.shiftKey ? -1 : 1);
  },

  // A right-click on a label that copies (the result line) puts its text
  // on the clipboard at once, without a closing line feed, instead of
  // opening the browser's menu. The right button's press copies it, as
  // WebKit lets no script write the clipboard from the menu's event; the
  // menu's event copies it where no button is pressed (a long touch).
  contextMenu: function (event) {
    if (KalmurControls.copyLine(event)) event.preventDefault();
  },

  // True if the event's target is a label that copies.
  copyLine: function (event) {
    var label = event.target.closest && event.target.closest('.kalmur-label[data-copies]');
    if (!label) return false;
    var line = label.textContent.replace(/\n$/, '');
    if (line && navigator.clipboard) navigator.clipboard.writeText(line).catch(function () {});
    return true;
  },

  clicked: function (button) {
    KalmurControls.clicks.push(button);
    if (KalmurControls.wake) KalmurControls.wake();
  },

  // The next button clicked: the first one waiting, or the next to come.
  nextClick: function () {
    return new Promise(function (resolve) {
      var take = function () {
        KalmurControls.wake = null;
        resolve(KalmurControls.clicks.shift());
      };
      if (KalmurControls.clicks.length) {
        take();
      } else {
        KalmurControls.wake = take;
      }
    });
  },
};

document.addEventListener('pointerdown', KalmurControls.pointerDown, true);
document.addEventListener('mousedown', KalmurControls.mouseDown, true);
document.addEventListener('focusin', KalmurControls.focusIn);
document.addEventListener('click', KalmurControls.click);
document.addEventListener('keydown', KalmurControls.keyDown);
document.addEventListener('contextmenu', KalmurControls.contextMenu);
