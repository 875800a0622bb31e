// When the event loop is idle: nothing posted, no timer due, no window-system event waiting.
// The benchmarks end a step there, so that whatever the step left queued (a delayed layout, a
// second paint, work posted after a frame) is counted. Qt only; no code of the tool.
#pragma once

#include <dlfcn.h>

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace vrax::bench {

// Runs done once, from the event loop, the next time it has nothing else to do.
inline void WhenIdle(std::function<void()> done) {
  // Qt's glib dispatcher announces "about to block" before every turn, also with events
  // waiting, and the others announce it with a timer due; so the loop's own idle source is
  // asked: glib runs a source of low priority only when no source of Qt's (posted events,
  // timers, window events) is ready.
  using SourceFunction = int (*)(void*);
  using AddIdle = unsigned (*)(int priority, SourceFunction, void* data, void (*destroy)(void*));
  static const auto addIdle = reinterpret_cast<AddIdle>(dlsym(RTLD_DEFAULT, "g_idle_add_full"));
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib") || !addIdle) {
    std::fprintf(stderr, "the benchmarks need Qt's glib event loop (is QT_NO_GLIB set?)\n");
    std::exit(1);
  }
  constexpr int kLowPriority = 300;  // G_PRIORITY_LOW
  addIdle(
      kLowPriority,
      [](void* data) {
        (*static_cast<std::function<void()>*>(data))();
        return 0;  // runs once
      },
      new std::function<void()>(std::move(done)),
      [](void* data) { delete static_cast<std::function<void()>*>(data); });
}

// Turns the event loop until it is idle.
inline void WaitIdle() {
  QEventLoop loop;
  WhenIdle([&loop] { loop.quit(); });
  loop.exec();
}

}  // namespace vrax::bench
