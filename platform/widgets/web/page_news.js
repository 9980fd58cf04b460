// What the page tells beyond its controls: each result line to assistive
// technology, which label's text a right-click copies, and that the
// calculator has ended.

mergeInto(LibraryManager.library, {
  $KalmurNews: {
    // A polite live region, unseen, in the page from the start: a reader
    // only follows a region it has seen before its text changes. The page
    // may arrive with it.
    region: function () {
      var region = KalmurNews.liveRegion || document.querySelector('.kalmur-news');
      if (!region || !region.isConnected) {
        region = document.createElement('div');
        region.className = 'kalmur-news';
        region.setAttribute('role', 'status');
        region.setAttribute('aria-live', 'polite');
        document.body.append(region);
      }
      return KalmurNews.liveRegion = region;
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
    line.textContent = UTF8ToString(text);
    KalmurNews.region().replaceChildren(line);
  },

  kalmur_page_name_by__deps: ['$KalmurPage'],
  kalmur_page_name_by: function (number, label) {
    KalmurPage.element(number).setAttribute('aria-labelledby', KalmurPage.element(label).id);
  },

  // The page's own script (page_controls.js) copies the text of a label
  // so marked.
  kalmur_page_copy_on_right_click__deps: ['$KalmurPage'],
  kalmur_page_copy_on_right_click: function (number) {
    KalmurPage.element(number).setAttribute('data-copies', '');
  },

  kalmur_page_application_ended__deps: ['$KalmurNews'],
  kalmur_page_application_ended: function (mainWindowClosed) {
    // The page's start script says it (Module.onStartFailed), in the
    // window's place, as for a program that cannot be loaded.
    if (!mainWindowClosed) {
      if (Module['onStartFailed']) Module['onStartFailed']();
      return;
    }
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
