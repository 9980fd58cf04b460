// Starts the calculator in the page: the program (kalmur.js, kalmur.wasm)
// runs once the window's face is loaded, since the layout is fitted to what
// that face measures; and the service worker keeps the site for offline use.
'use strict';

var Module = {
  preRun: [function () {
    Module.addRunDependency('window face');
    document.fonts.load('bold 12px "ＭＳ Ｐゴシック"').finally(function () {
      Module.removeRunDependency('window face');
    });
  }],
};

if ('serviceWorker' in navigator) {
  addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (failure) {
      console.info('The calculator will not work offline: ' + failure.message);
    });
  });
}
