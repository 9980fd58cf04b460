// The commands of a WebDriver session, sent one at a time and each given a
// bound. WebKitWebDriver expects a session's commands in turn: a script
// sent while a click on a link still waits for the page it loads leaves
// that click unanswered for good. A command the driver leaves unanswered
// fails with its name and bound instead of waiting on in silence.
import { AsyncLocalStorage } from 'node:async_hooks';
import { setTimeout as sleep } from 'node:timers/promises';

// Longer than the driver's own page-load timeout, so that a load that takes
// too long is told by the driver first; well within a suite's time.
export const PAGE_LOAD_TIMEOUT = 30_000;
const COMMAND_TIMEOUT = PAGE_LOAD_TIMEOUT + 5_000;

const bounds = new AsyncLocalStorage();

// Runs `send` with `timeout` as the bound of every command it sends.
export function withCommandTimeout(timeout, send) {
  return bounds.run(timeout, send);
}

export class OneCommandAtATime {
  constructor(executor) {
    this.executor = executor;
    this.previous = Promise.resolve();
  }

  execute(command) {
    const timeout = bounds.getStore() ?? COMMAND_TIMEOUT;
    const answer = this.previous.then(() => this.bounded(command, timeout));
    this.previous = answer.catch(() => {});
    return answer;
  }

  // The bound counts from the moment the command is sent, not queued.
  async bounded(command, timeout) {
    const unanswered = new AbortController();
    try {
      return await Promise.race([
        this.executor.execute(command),
        sleep(timeout, null, { signal: unanswered.signal }).then(() => {
          throw new Error(`WebDriver command ${command.getName()} unanswered after ${timeout} ms`);
        }),
      ]);
    } finally {
      unanswered.abort();
    }
  }
}
