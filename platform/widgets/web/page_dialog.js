// The message box: a modal <dialog> with the box's caption, its text, the
// stop icon when the box asks for one, and one OK. While it is open the
// rest of the page is inert; Enter (OK has the focus), a click on OK or
// Escape closes it, and the focus goes back where it was.

mergeInto(LibraryManager.library, {
  $KalmurDialog: {
    iconMask: 0xF0,
    stopIcon: 0x10,
    ok: 1,
    count: 0,

    part: function (tag, className, text) {
      var element = document.createElement(tag);
      element.className = className;
      if (text !== undefined) element.textContent = text;
      return element;
    },

    // A red disc with a white cross, drawn for the page (the system's own
    // icon is not the page's to use).
    stop: function () {
      var icon = KalmurDialog.part('span', 'kalmur-box-icon');
      icon.setAttribute('aria-hidden', 'true');
      icon.innerHTML = '<svg viewBox="0 0 32 32" width="32" height="32">' +
        '<circle cx="16" cy="16" r="15" fill="#d32f2f" stroke="#9a1c1c"/>' +
        '<path d="M10 10 22 22M22 10 10 22" stroke="#fff" stroke-width="3.5" ' +
        'stroke-linecap="round"/></svg>';
      return icon;
    },

    show: function (caption, text, flags) {
      var id = 'kalmur-box-' + ++KalmurDialog.count;
      var box = KalmurDialog.part('dialog', 'kalmur-box');
      box.setAttribute('role', 'alertdialog');
      box.setAttribute('aria-labelledby', id + '-caption');
      box.setAttribute('aria-describedby', id + '-text');
      var title = KalmurDialog.part('div', 'kalmur-box-caption', caption);
      title.id = id + '-caption';
      var body = KalmurDialog.part('div', 'kalmur-box-body');
      if ((flags & KalmurDialog.iconMask) == KalmurDialog.stopIcon) body.append(KalmurDialog.stop());
      var message = KalmurDialog.part('p', 'kalmur-box-text', text);
      message.id = id + '-text';
      body.append(message);
      var ok = KalmurDialog.part('button', 'kalmur-box-ok', 'OK');
      ok.type = 'button';
      var buttons = KalmurDialog.part('div', 'kalmur-box-buttons');
      buttons.append(ok);
      box.append(title, body, buttons);

      var returnTo = document.activeElement;
      document.body.append(box);
      return new Promise(function (resolve) {
        ok.addEventListener('click', function () { box.close(); });
        box.addEventListener('close', function () {
          box.remove();
          if (returnTo && returnTo.isConnected) returnTo.focus();
          resolve(KalmurDialog.ok);
        });
        box.showModal();
        ok.focus();
      });
    },
  },

  kalmur_page_message_box__deps: ['$KalmurDialog'],
  kalmur_page_message_box: function (caption, text, flags) {
    var captionText = UTF8ToString(caption);
    var messageText = UTF8ToString(text);
    return Asyncify.handleAsync(function () {
      return KalmurDialog.show(captionText, messageText, flags);
    });
  },
});
