// What the desktop's controls do with the keyboard and the mouse that the
// page's own do not, and the queue of clicks the application's loop waits on.

mergeInto(LibraryManager.library, {
  $KalmurKeyboard: {
    clicks: [],
    wake: null,

    // An entry box selects its whole text whenever it gains the focus other
    // than by a click of the left mouse button.
    watchEdit: function (edit) {
      var byLeftClick = false;
      edit.addEventListener('pointerdown', function (event) {
        byLeftClick = event.button == 0;
      });
      edit.addEventListener('focus', function () {
        if (!byLeftClick) edit.select();
        byLeftClick = false;
      });
    },

    // Enter clicks a button only without Shift, Ctrl or Alt (the page
    // clicks it either way), and an arrow key moves the focus along the
    // tab order, wrapping around.
    watchButton: function (button) {
      button.addEventListener('click', function () {
        KalmurKeyboard.clicked(KalmurPage.numberOf(button));
      });
      button.addEventListener('keydown', function (event) {
        if (event.key == 'Enter' && (event.shiftKey || event.ctrlKey || event.altKey)) {
          event.preventDefault();
          return;
        }
        var step = KalmurKeyboard.arrowSteps[event.key];
        if (step) {
          event.preventDefault();
          KalmurKeyboard.moveFocus(button, step);
        }
      });
    },

    arrowSteps: { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 },

    // Tab from the last control returns to the first, Shift+Tab from the
    // first goes to the last, as in the desktop's window; elsewhere the
    // page's own Tab follows the same order. (F6 or Ctrl+L still reach the
    // browser's address bar.)
    watchForm: function (form) {
      form.addEventListener('keydown', function (event) {
        if (event.key != 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
        var order = KalmurKeyboard.order(form);
        var end = event.shiftKey ? order[0] : order[order.length - 1];
        if (event.target != end) return;
        event.preventDefault();
        KalmurKeyboard.moveFocus(event.target, event.shiftKey ? -1 : 1);
      });
    },

    order: function (form) {
      return Array.from(form.querySelectorAll('input, button'));
    },

    moveFocus: function (from, step) {
      var order = KalmurKeyboard.order(from.parentElement);
      var next = order[(order.indexOf(from) + step + order.length) % order.length];
      next.focus();
    },

    clicked: function (number) {
      KalmurKeyboard.clicks.push(number);
      if (KalmurKeyboard.wake) KalmurKeyboard.wake();
    },

    nextClick: function () {
      return new Promise(function (resolve) {
        var take = function () {
          KalmurKeyboard.wake = null;
          resolve(KalmurKeyboard.clicks.shift());
        };
        if (KalmurKeyboard.clicks.length) {
          take();
        } else {
          KalmurKeyboard.wake = take;
        }
      });
    },
  },

  kalmur_page_next_click__deps: ['$KalmurKeyboard'],
  kalmur_page_next_click: function () {
    return Asyncify.handleAsync(KalmurKeyboard.nextClick);
  },
});
