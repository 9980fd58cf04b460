// The program's loop waits for the next click on one of its buttons, taken
// from the queue that the page keeps from its start (page_controls.js,
// which the page runs before the program). The first wait ends the
// program's start (page_start.js).

mergeInto(LibraryManager.library, {
  kalmur_page_next_click__deps: ['$KalmurPage', '$KalmurStart'],
  kalmur_page_next_click: function () {
    KalmurStart.end();
    return Asyncify.handleAsync(function () {
      return KalmurControls.nextClick().then(KalmurPage.numberOf);
    });
  },
});
