// What the page tells beyond its controls: each result line to assistive
// technology, the result line to the clipboard, and that the calculator
// has ended.

mergeInto(LibraryManager.library, {
  $KalmurNews: {
    withoutClosingLineFeed: function (text) {
      return text.replace(/\n$/, '');
    },

    // A polite live region, unseen, in the page from the start: a reader
    // only follows a region it has seen before its text changes.
    region: function () {
      var region = KalmurNews.liveRegion;
      if (!region || !region.isConnected) {
        region = KalmurNews.liveRegion = document.createElement('div');
        region.className = 'kalmur-news';
        region.setAttribute('role', 'status');
        region.setAttribute('aria-live', 'polite');
        document.body.append(region);
      }
      return region;
    },

    // Installed as an app, the calculator has a window of its own.
    inAppWindow: function () {
      return matchMedia('(display-mode: standalone), (display-mode: minimal-ui), ' +
                        '(display-mode: window-controls-overlay)').matches;
    },
  },

  kalmur_page_announce__deps: ['$KalmurNews'],
  kalmur_page_announce: function (text) {
    // A new node each time, so that a line the same as the last is said too.
    var line = document.createElement('p');
    line.textContent = KalmurNews.withoutClosingLineFeed(UTF8ToString(text));
    KalmurNews.region().replaceChildren(line);
  },

  kalmur_page_name_by__deps: ['$KalmurPage'],
  kalmur_page_name_by: function (number, label) {
    var named = KalmurPage.element(label);
    named.id = named.id || 'kalmur-label-' + label;
    KalmurPage.element(number).setAttribute('aria-labelledby', named.id);
  },

  kalmur_page_copy_on_right_click__deps: ['$KalmurPage', '$KalmurNews'],
  kalmur_page_copy_on_right_click: function (number) {
    var label = KalmurPage.element(number);
    label.addEventListener('contextmenu', function (event) {
      event.preventDefault();
      var line = KalmurNews.withoutClosingLineFeed(label.textContent);
      if (line && navigator.clipboard) {
        navigator.clipboard.writeText(line).catch(function () {});
      }
    });
  },

  kalmur_page_application_ended__deps: ['$KalmurNews'],
  kalmur_page_application_ended: function () {
    if (KalmurNews.inAppWindow()) window.close();
    // A tab stays open: a page may not close it.
    var ended = document.createElement('main');
    ended.className = 'kalmur-ended';
    var line = document.createElement('p');
    var again = document.createElement('a');
    again.href = location.href.split('#')[0];
    again.textContent = 'もう一度起動する';
    line.append(document.title + ' は終了しました。', again);
    ended.append(line);
    document.body.append(ended);
    if (KalmurNews.liveRegion) KalmurNews.liveRegion.remove();
    again.focus();
  },
});
