// The PWM-16 page through the whole window: what each input keeps in the
// settings record and shows beside its entry, and the live results the page
// shows after every change. Expected texts are worked out by hand from the
// page's formulas (t = 1 / (clock / (prescaler + 1)), F = clock / (prescaler +
// 1) / (PR + 1), halved in modes 1, 4 and 5).
#include <array>
#include <string>

#include "app_fixture.h"

namespace orv::testing {
namespace {

using Pwm16Inputs = AppFixture;

struct RegisterCase {
  const char* typed;
  const char* entry;    // the entry afterwards
  const char* setting;  // what the settings record holds
  const char* hex;      // the companion label
};

const RegisterCase kRegisterCases[] = {
    {"65536", "65535", "65535", "0xFFFF"},  // above the limit: corrected
    {"99999", "65535", "65535", "0xFFFF"},
    {"65535", "65535", "65535", "0xFFFF"},  // the limit itself passes
    {"0", "0", "0", "0x0000"},
    {"10", "10", "10", "0x000A"},
    {"255", "255", "255", "0x00FF"},
    {"4096", "4096", "4096", "0x1000"},
    {"00012", "00012", "00012", "0x000C"},  // stored as typed, not normalised
    {"", "", "", "0x0000"},                 // empty reads 0, stays empty
};

TEST_F(Pwm16Inputs, RegisterEntriesClampStoreAndShowHexadecimal) {
  struct Entry {
    tk::TextField& field;
    std::string App::*setting;
    tk::Label& hex;
  };
  const Entry entries[] = {
      {win().TextField_pwm2_periodreg(), &App::p_pwm2_periodreg, win().Label_pwm2_periodreg_hex()},
      {win().TextField_pwm2_p1(), &App::p_pwm2_p1, win().Label_pwm2_p1_hex()},
      {win().TextField_pwm2_p2(), &App::p_pwm2_p2, win().Label_pwm2_p2_hex()},
  };
  for (const Entry& e : entries) {
    for (const RegisterCase& c : kRegisterCases) {
      SCOPED_TRACE(e.field.name() + " typed " + c.typed);
      ASSERT_TRUE(e.field.UserEdit(c.typed));
      EXPECT_EQ(e.field.Text(), c.entry);
      EXPECT_EQ(app().*e.setting, c.setting);
      EXPECT_EQ(e.hex.Text(), c.hex);
    }
  }
  // Each entry writes only its own setting.
  app().p_pwm2_p2 = "untouched";
  app().p_pwm2_periodreg = "untouched";
  win().TextField_pwm2_p1().UserEdit("1");
  EXPECT_EQ(app().p_pwm2_p1, "1");
  EXPECT_EQ(app().p_pwm2_p2, "untouched");
  EXPECT_EQ(app().p_pwm2_periodreg, "untouched");
}

TEST_F(Pwm16Inputs, RegisterClampComparesTheValueNotTheDigits) {
  // Written from code, as a settings file may: a fraction above the limit.
  win().TextField_pwm2_p2().SetText("65535.5");
  EXPECT_EQ(win().TextField_pwm2_p2().Text(), "65535");
  EXPECT_EQ(app().p_pwm2_p2, "65535");
  win().TextField_pwm2_periodreg().SetText("70000abc");
  EXPECT_EQ(win().TextField_pwm2_periodreg().Text(), "65535");
  EXPECT_EQ(win().Label_pwm2_periodreg_hex().Text(), "0xFFFF");
}

TEST_F(Pwm16Inputs, WheelStepsReachTheHandler) {
  tk::TextField& p1 = win().TextField_pwm2_p1();
  p1.UserEdit("65534");
  p1.UserWheel(0, 0, 0, -1);  // up
  EXPECT_EQ(p1.Text(), "65535");
  EXPECT_EQ(win().Label_pwm2_p1_hex().Text(), "0xFFFF");
  p1.UserWheel(0, 0, 0, -1);  // at the limit: nothing changes
  EXPECT_EQ(app().p_pwm2_p1, "65535");
}

TEST_F(Pwm16Inputs, ModeIsStoredAsItsIndex) {
  tk::PopupMenu& mode = win().PopupMenu_pwm2_mode();
  mode.UserChoose(4);  // "Toggled compare"
  EXPECT_EQ(app().p_pwm2_mode, "4");
  mode.UserChoose(5);
  EXPECT_EQ(app().p_pwm2_mode, "5");
  mode.UserWheel(0, 0, 0, -1);  // back to the previous item
  EXPECT_EQ(app().p_pwm2_mode, "4");
}

// --- the live results -----------------------------------------------------------------

const std::string kMicro = " \u00B5s";
const std::string kInf = "\u221E s";

using CommonTexts = std::array<std::string, 4>;
using Sap = std::array<std::string, 3>;

class Pwm16Page : public AppFixture {
 protected:
  // Clock, bit time, frequency, period.
  CommonTexts Common() {
    return {win().Label_pwm2_clock().Text(), win().Label_pwm2_bittime().Text(), win().Label_pwm2_frequency().Text(),
            win().Label_pwm2_period().Text()};
  }
  // Active, passive, duty of SaP1 or SaP2.
  Sap Sap1() {
    return {win().Label_pwm2_sap1active().Text(), win().Label_pwm2_sap1passive().Text(),
            win().Label_pwm2_sap1duty().Text()};
  }
  Sap Sap2() {
    return {win().Label_pwm2_sap2active().Text(), win().Label_pwm2_sap2passive().Text(),
            win().Label_pwm2_sap2duty().Text()};
  }
  bool Caution1() { return win().Canvas_pwm2_p1().Backdrop() != nullptr; }
  bool Caution2() { return win().Canvas_pwm2_p2().Backdrop() != nullptr; }
  void Type(tk::TextField& field, const char* text) { ASSERT_TRUE(field.UserEdit(text)) << text; }
};

const CommonTexts kDesignCommon{"31.250000 kHz", "32.000000" + kMicro, "0.476837 Hz", "2.097152 s"};
const Sap kDesignSap{"2.097120 s", "32.000000" + kMicro, "99.998474 %"};

TEST_F(Pwm16Page, DesignInputsGiveTheDesignTexts) {
  ASSERT_EQ(win().fosc, 8000000u);
  EXPECT_EQ(Common(), kDesignCommon) << "as built";
  // Every input handler recalculates; at the design inputs nothing moves.
  win().PopupMenu_pwm2_mode().UserChoose(0);
  EXPECT_EQ(Common(), kDesignCommon);
  EXPECT_EQ(Sap1(), kDesignSap);
  EXPECT_EQ(Sap2(), kDesignSap);
  EXPECT_FALSE(Caution1() || Caution2());

  // The same inputs centre-aligned: F halved, times doubled, ratio kept.
  win().PopupMenu_pwm2_mode().UserChoose(1);
  EXPECT_EQ(Common(), (CommonTexts{"31.250000 kHz", "32.000000" + kMicro, "0.238419 Hz", "4.194304 s"}));
  EXPECT_EQ(Sap1(), (Sap{"4.194240 s", "64.000000" + kMicro, "99.998474 %"}));
  EXPECT_EQ(Sap2(), Sap1());
}

TEST_F(Pwm16Page, OneSetOfInputsThroughTheSixModes) {
  // Prescaler 255 (t = 32 us), PR 99, P1 100 beyond the period, P2 99 on it.
  Type(win().TextField_pwm2_periodreg(), "99");
  Type(win().TextField_pwm2_p1(), "100");
  Type(win().TextField_pwm2_p2(), "99");
  const Sap always{kInf, "0 s", "100 %"};
  const Sap never{"0 s", kInf, "0 %"};
  const struct {
    const char* frequency;
    const char* period;
    Sap sap1, sap2;
    bool caution1;
  } modes[] = {
      {"312.500000 Hz", "3.200000 ms", always, {"3.168000 ms", "32.000000" + kMicro, "99.000000 %"}, false},
      {"156.250000 Hz", "6.400000 ms", always, {"6.336000 ms", "64.000000" + kMicro, "99.000000 %"}, false},
      {"312.500000 Hz", "3.200000 ms", never, never, false},
      {"312.500000 Hz", "3.200000 ms", never, {"32.000000" + kMicro, "3.168000 ms", "1.000000 %"}, false},
      {"156.250000 Hz",
       "6.400000 ms",
       {"0/\u221E s", "\u221E/0 s", "0/100 %"},
       {"3.200000 ms", "3.200000 ms", "50 %"},
       true},
      {"156.250000 Hz",
       "6.400000 ms",
       {"3.200000 ms", "3.200000 ms", "50.000000 %"},
       {"3.168000 ms", "3.232000 ms", "49.500000 %"},
       false},
  };
  // Up through the modes and back down, so that every mode follows the
  // toggled-compare caution once.
  for (std::int64_t m : {0, 1, 2, 3, 4, 5, 4, 3, 4, 2, 4, 1, 4, 0}) {
    SCOPED_TRACE(::testing::Message() << "mode " << m);
    win().PopupMenu_pwm2_mode().UserChoose(m);
    const auto& e = modes[m];
    EXPECT_EQ(Common(), (CommonTexts{"31.250000 kHz", "32.000000" + kMicro, e.frequency, e.period}));
    EXPECT_EQ(Sap1(), e.sap1);
    EXPECT_EQ(Sap2(), e.sap2);
    EXPECT_EQ(Caution1(), e.caution1);
    EXPECT_FALSE(Caution2());
  }
  // The caution is the application's one caution picture.
  win().PopupMenu_pwm2_mode().UserChoose(4);
  ASSERT_NE(global::Icon_caution(), nullptr);
  EXPECT_EQ(win().Canvas_pwm2_p1().Backdrop(), global::Icon_caution());
  // Swapped, the caution moves to SaP2.
  Type(win().TextField_pwm2_p1(), "99");
  Type(win().TextField_pwm2_p2(), "100");
  EXPECT_FALSE(Caution1());
  EXPECT_TRUE(Caution2());
  EXPECT_EQ(Sap2(), (Sap{"0/\u221E s", "\u221E/0 s", "0/100 %"}));
}

TEST_F(Pwm16Page, ModeIndexOutsideTheSixLeavesTheOutputs) {
  Type(win().TextField_pwm2_periodreg(), "99");
  Type(win().TextField_pwm2_p1(), "100");
  win().PopupMenu_pwm2_mode().UserChoose(4);
  const Sap sap1 = Sap1();
  const Sap sap2 = Sap2();
  ASSERT_TRUE(Caution1());
  win().PopupMenu_pwm2_mode().SetListIndex(-1);  // no item selected
  EXPECT_EQ(app().p_pwm2_mode, "-1");
  // The common labels follow, the frequency unhalved; the outputs stay.
  EXPECT_EQ(Common(), (CommonTexts{"31.250000 kHz", "32.000000" + kMicro, "312.500000 Hz", "3.200000 ms"}));
  EXPECT_EQ(Sap1(), sap1);
  EXPECT_EQ(Sap2(), sap2);
  EXPECT_TRUE(Caution1());
  Type(win().TextField_pwm2_p1(), "10");  // a further input changes them no more
  EXPECT_EQ(Sap1(), sap1);
}

TEST_F(Pwm16Page, FollowsTheOscillatorOnlyWhileFoscIsTheSource) {
  Type(win().TextField_c_fosc(), "16000000");
  // 16e6 / 256 = 62 500 Hz, 16 us; / 65 536 = 0.953674... Hz, 1.048576 s.
  EXPECT_EQ(Common(), (CommonTexts{"62.500000 kHz", "16.000000" + kMicro, "0.953674 Hz", "1.048576 s"}));
  EXPECT_EQ(Sap1(), (Sap{"1.048560 s", "16.000000" + kMicro, "99.998474 %"}));

  win().RadioButton_pwm2_other().UserClick();  // Other: 8 MHz as designed
  EXPECT_EQ(app().p_pwm2_radio, "1");
  EXPECT_EQ(Common(), kDesignCommon);
  win().BevelButton_c_1M().UserPush();
  EXPECT_EQ(Common(), kDesignCommon);

  win().RadioButton_pwm2_fosc().UserClick();
  EXPECT_EQ(app().p_pwm2_radio, "0");
  // 1e6 / 256 = 3 906.25 Hz, 256 us.
  EXPECT_EQ(Common()[0], "3.906250 kHz");
  EXPECT_EQ(Common()[1], "256.000000" + kMicro);
}

TEST_F(Pwm16Page, ClockEntriesFeedTheCalculation) {
  tk::TextField& prescaler = win().TextField_pwm2_prescaler();
  Type(prescaler, "999");  // clamped to 255
  EXPECT_EQ(prescaler.Text(), "255");
  EXPECT_EQ(Common(), kDesignCommon);
  Type(prescaler, "7");
  Type(win().TextField_pwm2_periodreg(), "999");
  // 8e6 / 8 = 1 MHz, divided twice; / 1000 = exactly 1 kHz.
  EXPECT_EQ(Common(), (CommonTexts{"1.000000 MHz", "1.000000" + kMicro, "1.000000 kHz", "1.000000 ms"}));
  Type(prescaler, "0");  // the PWM clock is the source clock
  EXPECT_EQ(Common()[0], "8.000000 MHz");
  Type(prescaler, "");  // reads 0
  EXPECT_EQ(Common()[0], "8.000000 MHz");

  // The Other clock is used as it stands, a fraction too.
  win().RadioButton_pwm2_other().UserClick();
  Type(win().TextField_pwm2_periodreg(), "0");
  win().TextField_pwm2_other().SetText("0.5");  // as a settings file may hold it
  EXPECT_EQ(win().TextField_pwm2_other().Text(), "0.5");
  EXPECT_EQ(Common(), (CommonTexts{"0.500000 Hz", "2.000000 s", "0.500000 Hz", "2.000000 s"}));
}

TEST_F(Pwm16Page, ZeroOtherClockBecomesOneHertzOnlyWhileChosen) {
  tk::TextField& other = win().TextField_pwm2_other();
  Type(win().TextField_pwm2_prescaler(), "0");
  Type(win().TextField_pwm2_periodreg(), "0");
  const CommonTexts fosc_results = Common();

  // With Fosc chosen an emptied Other entry stays empty and changes nothing.
  Type(other, "");
  EXPECT_EQ(other.Text(), "");
  EXPECT_EQ(app().p_pwm2_other, "");
  EXPECT_EQ(win().Label_pwm2_other().Text(), "0.000000");
  EXPECT_EQ(Common(), fosc_results);

  // Choosing Other replaces it by "1", stored and echoed; the page is for 1 Hz.
  const CommonTexts one_hertz{"1.000000 Hz", "1.000000 s", "1.000000 Hz", "1.000000 s"};
  win().RadioButton_pwm2_other().UserClick();
  EXPECT_EQ(other.Text(), "1");
  EXPECT_EQ(app().p_pwm2_other, "1");
  EXPECT_EQ(app().p_pwm2_radio, "1");
  EXPECT_EQ(win().Label_pwm2_other().Text(), "1.000000");
  EXPECT_EQ(win().Label_pwm2_otherstuffix().Text(), "Hz");
  EXPECT_EQ(Common(), one_hertz);

  // Typed, or written from code, a zero is replaced in the same event.
  for (const char* zero : {"0", "000", "-0", "abc"}) {
    SCOPED_TRACE(zero);
    other.SetText("5");
    other.SetText(zero);
    EXPECT_EQ(other.Text(), "1");
    EXPECT_EQ(app().p_pwm2_other, "1");
    EXPECT_EQ(Common(), one_hertz);
  }
  // PR 0, P 65535 beyond it in mode 0: always on.
  EXPECT_EQ(Sap1(), (Sap{kInf, "0 s", "100 %"}));
}

}  // namespace
}  // namespace orv::testing
