// What happens to an exception that leaves an event handler or an event's
// handling in the loop: it is caught there and dispatched, and the program
// goes on.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cfenv>
#include <functional>
#include <stdexcept>

#include "platform/exceptions.h"
#include "platform/floating_point_environment.h"
#include "platform/widgets/window_procedure.h"
#include "support/recording_presenter.h"

namespace {

// One parameter row. `raise` is a plain function pointer, so each row can throw a different type
// through a lambda that captures nothing. `text` is compared only when `shown` is true, which is
// why the abort row can leave it null.
struct Thrown {
    const char* what;
    void (*raise)();
    bool shown;
    const char* text;
};

void PrintTo(const Thrown& thrown, std::ostream* os) { *os << thrown.what; }

class Dispatch : public testing::TestWithParam<Thrown> {};

TEST_P(Dispatch, ShowsTheErrorBoxForAllButAnAbort) {
    RecordingPresenter boxes;
    EXPECT_FALSE(CallEventHandler([] { GetParam().raise(); }));
    ASSERT_EQ(boxes.Boxes().size(), GetParam().shown ? 1u : 0u);
    if (GetParam().shown) {
        EXPECT_EQ(boxes.Boxes()[0].text, GetParam().text);
    }
}

// The expected texts differ by what was thrown: a message that is not empty gains a full stop, an
// empty one stays empty, and the text of a standard exception is not passed on, so "not ours"
// gives "".
const Thrown kThrown[] = {
    {"EAbort", [] { throw EAbort("silent"); }, false, nullptr},
    {"EZeroDivide", [] { throw EZeroDivide("0 による浮動小数点数除算"); }, true,
     "0 による浮動小数点数除算."},
    {"EOSError", [] { throw EOSError("OS 機能呼び出しの失敗"); }, true, "OS 機能呼び出しの失敗."},
    {"empty message", [] { throw Exception(""); }, true, ""},
    {"standard exception", [] { throw std::runtime_error("not ours"); }, true, ""},
    {"anything", [] { throw 42; }, true, ""},
};

INSTANTIATE_TEST_SUITE_P(WindowProcedure, Dispatch, testing::ValuesIn(kThrown));

TEST(WindowProcedure, HandlerThatCompletesShowsNothing) {
    RecordingPresenter boxes;
    EXPECT_TRUE(CallEventHandler([] {}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(WindowProcedure, LoadsTheFloatingPointEnvironmentAfterAFault) {
    RecordingPresenter boxes;
    CallEventHandler([] {
        // Leaves the rounding mode changed when it throws, so the check below depends on the
        // environment being loaded again by the dispatch.
        std::fesetround(FE_DOWNWARD);
        throw EOverflow("浮動小数点数のオーバーフロー");
    });
    EXPECT_TRUE(FloatingPointEnvironmentIsLoaded());
}

TEST(WindowProcedure, EndsAMouseCaptureBeforeTheBox) {
    RecordingPresenter boxes;
    QWidget window;
    window.show();
    window.grabMouse();
    // Proves that the grab took hold; without it the null check at the end would pass even if
    // nothing had been captured.
    ASSERT_EQ(QWidget::mouseGrabber(), &window);
    CallEventHandler([] { throw EZeroDivide("x"); });
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// An object whose handling of an event throws, as toolkit code might.
class ThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw EInvalidOp("不正な浮動小数点数演算命令"); }
};

TEST(EventLoop, CatchesWhatAnEventsHandlingLetsOutAndGoesOn) {
    RecordingPresenter boxes;
    ThrowingObject object;
    QEvent event(QEvent::User);
    // Nothing here catches, so the exception must be stopped inside sendEvent, which then reports
    // the event as not handled. The event is on the stack because sendEvent, unlike postEvent,
    // takes no ownership.
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "不正な浮動小数点数演算命令.");
}

}  // namespace
