// Starts the calculator in the page, which arrives with the window's
// controls in it: the program (kalmur.js, kalmur.wasm) runs once the
// window's face is loaded, since the layout is fitted to what that face
// measures, and takes the controls over; then the service worker keeps the
// site for offline use.
'use strict';

// When the program cannot start (its files cannot be loaded, the browser
// runs no WebAssembly, or its start fails and has been reported), the
// controls would do nothing: one line says so in their place, with a link
// that tries again.
function kalmurCannotStart() {
  if (document.readyState == 'loading') {
    document.addEventListener('DOMContentLoaded', kalmurCannotStart);
    return;
  }
  if (document.querySelector('.kalmur-failed')) return;
  document.querySelectorAll('.kalmur-form, .kalmur-news').forEach(function (part) {
    part.remove();
  });
  var failed = document.createElement('main');
  failed.className = 'kalmur-ended kalmur-failed';
  failed.setAttribute('role', 'alert');
  var line = document.createElement('p');
  var again = document.createElement('a');
  again.href = location.href.split('#')[0];
  again.textContent = 'もう一度読み込む';
  line.append('KALMUR を起動できませんでした。', again);
  failed.append(line);
  document.body.append(failed);
}

// The program's files are asked for under names that carry a digest of
// their contents, written into the page when the site is made
// (make-page.cmake): a browser that keeps an older release's file under
// the same address, in its memory as well as on disk, cannot hand it to
// this page, and the service worker keeps them under those names.
function kalmurProgramFile(name, folder) {
  var digest = document.querySelector('meta[name="kalmur-program"]').content;
  return (folder || '') + name + '?v=' + digest;
}

// The program's start is a task of its own, after the module's
// instantiation (its own steps then take turns with the page:
// page_start.js).
var Module = {
  locateFile: kalmurProgramFile,
  preRun: [function () {
    Module.addRunDependency('window face');
    document.fonts.load('bold 12px "ＭＳ Ｐゴシック"').finally(function () {
      setTimeout(function () { Module.removeRunDependency('window face'); });
    });
  }],
  onRunning: kalmurKeepOffline,
  onAbort: kalmurCannotStart,
  onStartFailed: kalmurCannotStart,
};

// The program is fetched and run after the page's first frame, which shows
// the window and gives the λ box the focus: asking for its files, compiling
// it and its taking the window over would each hold that frame back, and
// so would asking for its face. Its module is fetched beside its script,
// not after it. A hidden page draws no frame, and runs it at once.
function kalmurRunProgram() {
  var module = document.createElement('link');
  module.rel = 'preload';
  module.as = 'fetch';
  module.crossOrigin = 'anonymous';
  module.href = kalmurProgramFile('kalmur.wasm');
  document.head.append(module);
  var program = document.createElement('script');
  program.src = kalmurProgramFile('kalmur.js');
  program.onerror = kalmurCannotStart;
  document.head.append(program);
}

if (document.visibilityState == 'hidden') {
  kalmurRunProgram();
} else {
  requestAnimationFrame(function () { setTimeout(kalmurRunProgram); });
}

// The service worker is registered once the program runs: its start and
// its fetching the site to keep would otherwise share the processor and
// the network with the program's.
function kalmurKeepOffline() {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register('sw.js').then(kalmurTakeNewRelease, function (failure) {
    console.info('The calculator will not work offline: ' + failure.message);
  });
}

// A new release of the site, which the browser finds at a visit, installs
// and then waits. This page has loaded every file it runs, so it lets the
// new release take over: the next load runs it (sw.js).
function kalmurTakeNewRelease(registration) {
  function whenInstalled(worker) {
    if (!worker) return;
    function takeOver() {
      if (worker.state == 'installed') worker.postMessage('take over');
    }
    takeOver();
    worker.addEventListener('statechange', takeOver);
  }
  whenInstalled(registration.waiting || registration.installing);
  registration.addEventListener('updatefound', function () {
    whenInstalled(registration.installing);
  });
}
