// GUI tests of the intelligence dialog: its template, the word it opens on, the slider moved
// by keys and mouse, OK refused on "0000", Cancel and its keys, and one object run twice.
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>

#include "codes/MessageProg.h"
#include "editor/Speed_AI.h"
#include "editor/model/SpeedAITable.h"
#include "res/dialog361.h"
#include "support/GuiTestSupport.h"

namespace vrax {
namespace {

// What the dialog showed when it was up, and what it handed out.
struct Seen {
  // Read from the word box when the dialog first appears, before act has touched anything.
  std::string shown;
  // Starts at -1 and result at -2, outside the slider's 1..15 and DoModal's Accepted/Rejected, so
  // a callback that never ran shows up in a failed expectation.
  int position = -1;
  int result = -2;
};

// One dialog object lives for the whole test and is reused by every Run, and boxes records each
// message box the dialog raises.
class SpeedAITest : public ::testing::Test {
 protected:
  // Runs the dialog on input; act drives it while it is up and must close it.
  Seen Run(const std::string& input, std::function<void(CSpeed_AI*)> act) {
    // Set before DoModal, because the dialog reads its input when it opens and derives the shown
    // word and slider position from it.
    dlg.m_strInput = input;
    Seen seen;
    // Registered before DoModal, since DoModal blocks until the dialog closes; if act does not
    // close it, DoModal never returns.
    test::WhenModal<CSpeed_AI>([&](CSpeed_AI* d) {
      seen.shown = d->m_editValue->text().toStdString();
      seen.position = d->m_slider->value();
      act(d);
    });
    seen.result = dlg.DoModal();
    return seen;
  }
  // Button(1) is OK, the default button, and Button(2) is Cancel, as the template test checks.
  static void Cancel(CSpeed_AI* d) { QTest::mouseClick(d->Button(2), Qt::LeftButton); }
  static void Ok(CSpeed_AI* d) { QTest::mouseClick(d->Button(1), Qt::LeftButton); }
  static std::string Shown(CSpeed_AI* d) { return d->m_editValue->text().toStdString(); }

  test::RecordingPresenter boxes;
  CSpeed_AI dlg;
};

TEST_F(SpeedAITest, BuiltFromTemplate361WithItsSlider) {
  Run("5028", [](CSpeed_AI* d) {
    EXPECT_EQ(d->windowTitle(), "Speed AI");
    // Each control in template 361 with a non-negative id must exist and sit at the pixel
    // rectangle converted from the template entry; negative ids are skipped.
    for (const auto& c : res::dialog361::kControls) {
      if (c.id < 0) continue;
      ASSERT_NE(d->Control(c.id), nullptr) << c.id;
      EXPECT_EQ(d->Control(c.id)->geometry(), platform::PixelRect(c)) << c.id;
    }
    QSlider* s = d->m_slider;
    EXPECT_EQ(s->orientation(), Qt::Horizontal);
    EXPECT_EQ(s->minimum(), 1);
    EXPECT_EQ(s->maximum(), 15);
    EXPECT_EQ(s->singleStep(), 1);
    EXPECT_EQ(s->pageStep(), 5);
    EXPECT_EQ(s->tickPosition(), QSlider::TicksBothSides);
    EXPECT_EQ(s->tickInterval(), 1);
    EXPECT_TRUE(d->m_editValue->isReadOnly());
    EXPECT_EQ(d->m_editValue->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(d->Button(1)->isDefault());
    // The dialog opens with focus on OK, so Enter and the first Tab start from there.
    EXPECT_EQ(QApplication::focusWidget(), d->Button(1));
    // Tab order follows the template: OK, Cancel, the word, the slider.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->Button(2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->m_editValue);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d->m_slider);
    Cancel(d);
  });
}

TEST_F(SpeedAITest, OpensOnTheNearestLevelOrOnZero) {
  struct Case {
    const char* input;
    const char* shown;
    int position;
  };
  // Each case gives the input, the word shown and the slider position: "372C" opens at level 1 but
  // "372D" at level 2, so the switch lies between them, while empty, non-hex or just-outside words
  // show "0000" at position 1.
  const Case cases[] = {
      {"3232", "3232", 1},  {"7F46", "7F46", 15}, {"372C", "3232", 1}, {"372D", "3C28", 2},
      {"7EBB", "7E32", 14}, {"7EBC", "7F46", 15}, {"5028", "5028", 7}, {"0000", "0000", 1},
      {"", "0000", 1},      {"word", "0000", 1},  {"3231", "0000", 1}, {"7F47", "0000", 1},
  };
  for (const auto& c : cases) {
    // A fresh object for each case, because a reused one keeps its last position on "0000", as the
    // final test shows.
    CSpeed_AI fresh;
    fresh.m_strInput = c.input;
    Seen seen;
    test::WhenModal<CSpeed_AI>([&](CSpeed_AI* d) {
      seen.shown = Shown(d);
      seen.position = d->m_slider->value();
      Cancel(d);
    });
    seen.result = fresh.DoModal();
    EXPECT_EQ(seen.shown, c.shown) << c.input;
    EXPECT_EQ(seen.position, c.position) << c.input;
    EXPECT_EQ(seen.result, QDialog::Rejected) << c.input;
    EXPECT_EQ(fresh.m_strResult, c.shown) << c.input;  // Cancel hands out the shown word
  }
  // Cancel is never refused, so no case raises a box.
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(SpeedAITest, EverySliderEventShowsTheWordOfItsPosition) {
  struct Step {
    Qt::Key key;
    int position;
  };
  // PageUp and PageDown move by the page step of 5 and clamp to 1..15: from 2 PageUp gives 7, from
  // 6 PageDown gives 1, and from 11 PageUp stops at 15.
  const Step steps[] = {{Qt::Key_End, 15},   {Qt::Key_Home, 1},    {Qt::Key_Right, 2},
                        {Qt::Key_PageUp, 7}, {Qt::Key_Left, 6},    {Qt::Key_PageDown, 1},
                        {Qt::Key_PageUp, 6}, {Qt::Key_PageUp, 11}, {Qt::Key_PageUp, 15}};
  const Seen seen = Run("3232", [&](CSpeed_AI* d) {
    d->m_slider->setFocus();
    for (const auto& s : steps) {
      QTest::keyClick(d->m_slider, s.key);
      EXPECT_EQ(d->m_slider->value(), s.position) << s.key;
      EXPECT_EQ(Shown(d), LevelWord(s.position)) << s.key;
    }
    Ok(d);
  });
  EXPECT_EQ(seen.result, QDialog::Accepted);
  // The last step leaves position 15, whose word is "7F46".
  EXPECT_EQ(dlg.m_strResult, "7F46");
}

TEST_F(SpeedAITest, TheFirstSliderEventLeavesZero) {
  // Home does not move a slider that stands at 1, and still shows that level.
  for (Qt::Key key : {Qt::Key_Home, Qt::Key_Right}) {
    const Seen seen = Run("0000", [&](CSpeed_AI* d) {
      d->m_slider->setFocus();
      QTest::keyClick(d->m_slider, key);
      EXPECT_EQ(Shown(d), LevelWord(d->m_slider->value())) << key;
      Ok(d);
    });
    EXPECT_EQ(seen.result, QDialog::Accepted) << key;
    // The first slider event replaces "0000" with a level word, so OK is accepted instead of
    // refused.
    EXPECT_NE(dlg.m_strResult, "0000") << key;
  }
}

TEST_F(SpeedAITest, MouseOnTheSliderShowsTheWordOfItsPosition) {
  Run("3232", [](CSpeed_AI* d) {
    QSlider* s = d->m_slider;
    // A click near the right end of the groove; the test requires only that the slider leaves 1,
    // not any particular position.
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 4, s->height() / 2));
    EXPECT_GT(s->value(), 1);
    EXPECT_EQ(Shown(d), LevelWord(s->value()));
    Cancel(d);
  });
  // After the dialog closes, m_nPos holds the final position, and the result is that position's
  // word.
  EXPECT_EQ(dlg.m_strResult, LevelWord(dlg.m_nPos));
}

TEST_F(SpeedAITest, OkOnZeroIsRefusedWithTheBoxAndTheDialogStays) {
  const Seen seen = Run("0000", [&](CSpeed_AI* d) {
    Ok(d);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // OK on "0000" raises the MsgNoBrains box and leaves the word, the slider and the dialog as
    // they were.
    EXPECT_EQ(boxes.boxes[0].text, FixedMessageBox(FixedMessage::MsgNoBrains).text);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Shown(d), "0000");
    EXPECT_EQ(d->m_slider->value(), 1);
    QTest::keyClick(d, Qt::Key_Return);  // Enter is OK: refused again
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(d->isVisible());
    Cancel(d);
  });
  EXPECT_EQ(seen.result, QDialog::Rejected);
  // A Cancel after the refusals still hands out the shown "0000".
  EXPECT_EQ(dlg.m_strResult, "0000");
}

TEST_F(SpeedAITest, EveryWayOutHandsOutTheShownWord) {
  struct Case {
    const char* what;
    std::function<void(CSpeed_AI*)> close;
    int result;
  };
  const Case cases[] = {
      {"OK", Ok, QDialog::Accepted},
      {"Enter", [](CSpeed_AI* d) { QTest::keyClick(d, Qt::Key_Return); }, QDialog::Accepted},
      {"Cancel", Cancel, QDialog::Rejected},
      {"Escape", [](CSpeed_AI* d) { QTest::keyClick(d, Qt::Key_Escape); }, QDialog::Rejected},
      {"close box", [](CSpeed_AI* d) { d->close(); }, QDialog::Rejected},
  };
  for (const auto& c : cases) {
    // Cleared so that each case proves its own way out wrote the result.
    dlg.m_strResult.clear();
    const Seen seen = Run("3232", [&](CSpeed_AI* d) {
      d->m_slider->setFocus();
      // Six Right steps from position 1 reach 7, whose word is "5028" per the opening cases.
      for (int i = 0; i < 6; ++i) QTest::keyClick(d->m_slider, Qt::Key_Right);  // position 7
      c.close(d);
    });
    EXPECT_EQ(seen.result, c.result) << c.what;
    EXPECT_EQ(dlg.m_strResult, "5028") << c.what;
    EXPECT_EQ(dlg.m_nPos, 7) << c.what;
  }
}

TEST_F(SpeedAITest, TheSameObjectRunsAgainFromItsInput) {
  for (int run = 0; run < 2; ++run) {
    // Cancel serves directly as act; both runs open on "0000" at position 1, so nothing from the
    // first run leaks into the second.
    const Seen seen = Run("0000", Cancel);
    EXPECT_EQ(seen.shown, "0000") << run;
    EXPECT_EQ(seen.position, 1) << run;
    EXPECT_EQ(dlg.m_strResult, "0000") << run;
  }
  Run("3232", [](CSpeed_AI* d) {
    d->m_slider->setFocus();
    QTest::keyClick(d->m_slider, Qt::Key_End);
    Cancel(d);
  });
  EXPECT_EQ(dlg.m_strResult, "7F46");
  const Seen again = Run("4628", Cancel);
  EXPECT_EQ(again.shown, "4628");
  // Setting a new input reopens the same object at that input's level, here position 4, whatever
  // it ended on before.
  EXPECT_EQ(again.position, 4);
  // On a word out of the span the slider keeps the position read back at the end of the last run.
  const Seen zero = Run("0000", Cancel);
  EXPECT_EQ(zero.shown, "0000");
  EXPECT_EQ(zero.position, 4);
}

}  // namespace
}  // namespace vrax
