// The program's start. It takes turns with the page: a step of the start
// that comes after the program has held the page for a slice lets the page
// answer first (a key typed, a tap, a frame), so that no task of the start
// keeps a person waiting; a phone's slower processor makes more turns, not
// longer ones. When the loop first waits for a click, the start is over
// and the page is told so (Module.onRunning, once).
// Kept: what is typed or clicked during a turn stays in the page's elements
// and click queue (start.mjs, "keeps every key typed while the program
// takes the window over").

mergeInto(LibraryManager.library, {
  $KalmurStart: {
    // Milliseconds of work in one turn, steps that run over it included:
    // a phone's profile in Lighthouse takes a task four times as long as
    // here, and a task over 50 ms blocks.
    slice: 4,
    // When the program's present turn began; none yet: the first step
    // waits for a turn of its own.
    began: -Infinity,
    over: false,
    channel: null,
    then: null,

    // The page's next task: where the browser can be told so, before the
    // tasks that are not waiting on a person (scheduler.yield); else
    // before any timer's (a timer set within timers waits at least 4 ms).
    nextTask: function (then) {
      if (typeof scheduler != 'undefined' && scheduler.yield) {
        scheduler.yield().then(then);
        return;
      }
      if (!KalmurStart.channel) {
        KalmurStart.channel = new MessageChannel();
        KalmurStart.channel.port1.onmessage = function () { KalmurStart.then(); };
      }
      KalmurStart.then = then;
      KalmurStart.channel.port2.postMessage(null);
    },

    end: function () {
      if (KalmurStart.over) return;
      KalmurStart.over = true;
      if (Module['onRunning']) setTimeout(Module['onRunning']);
    },
  },

  kalmur_page_take_turn__deps: ['$KalmurStart'],
  kalmur_page_take_turn: function () {
    // Back from the page's turn, the program's stack is being put back
    // until this call, which handleSleep then ends.
    var back = Asyncify.state == Asyncify.State.Rewinding;
    if (!back && (KalmurStart.over || performance.now() - KalmurStart.began < KalmurStart.slice)) {
      return;
    }
    Asyncify.handleSleep(function (wakeUp) {
      KalmurStart.nextTask(function () {
        KalmurStart.began = performance.now();
        wakeUp();
      });
    });
  },
});
