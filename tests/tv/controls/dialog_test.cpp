// Controls working together in a dialog run modally: the data record, the focus order, labels,
// the default button and a validator that refuses the dialog's OK.

#include <memory>

#include "common/program_fixture.h"
#include "tv/button.h"
#include "tv/check_boxes.h"
#include "tv/input_line.h"
#include "tv/label.h"
#include "tv/radio_buttons.h"
#include "tv/range_validator.h"

namespace tv {
namespace {

const std::vector<std::string> speeds = {"20", "25", "30", "35", "40", "45",
                                         "50", "55", "60", "65", "70", "NA"};

// Name (14 bytes), count (4 bytes), speed (2 bytes), options (2 bytes).
struct Record {
    std::string name;
    std::string count;
    std::uint16_t speed = 0;
    std::uint16_t options = 0;

    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> rec(22);
        putShortString(rec, 0, name, 13);
        putShortString(rec, 14, count, 3);
        putU16(rec, 18, speed);
        putU16(rec, 20, options);
        return rec;
    }
    static Record from(const std::vector<std::uint8_t>& rec)
    {
        return {getShortString(rec, 0, 13), getShortString(rec, 14, 3), getU16(rec, 18),
                getU16(rec, 20)};
    }
    friend bool operator==(const Record&, const Record&) = default;
};

class SampleDialog : public ProgramTest {
protected:
    SampleDialog()
    {
        name = dialog.insert(std::make_unique<InputLine>(Rect(18, 2, 33, 3), 13));
        nameLabel = dialog.insert(std::make_unique<Label>(Rect(9, 2, 17, 3), "~N~ame:", name));
        count = dialog.insert(std::make_unique<InputLine>(
            Rect(18, 4, 23, 5), 3, std::make_unique<RangeValidator>(0, 999)));
        dialog.insert(std::make_unique<Label>(Rect(9, 4, 17, 5), "~C~ount:", count));
        speed = dialog.insert(std::make_unique<RadioButtons>(Rect(3, 7, 35, 10), speeds));
        dialog.insert(std::make_unique<Label>(Rect(3, 6, 18, 7), "~D~esign Speed: ", speed));
        options = dialog.insert(std::make_unique<CheckBoxes>(
            Rect(37, 7, 57, 9), std::vector<std::string>{"~A~lpha", "~B~eta", "Gamma"}));
        ok = dialog.insert(std::make_unique<Button>(Rect(2, 13, 12, 15), "O~k~", cmOK, bfDefault));
        cancel = dialog.insert(std::make_unique<Button>(Rect(14, 13, 24, 15), "Cancel", cmCancel));
        help = dialog.insert(std::make_unique<Button>(Rect(26, 13, 36, 15), "~H~elp", cmHelp));
        dialog.setCurrent(name);
        dialog.setData(Record{"abc", "12", 11, 5}.bytes());
    }

    Record recordAfter(Command& ended)
    {
        auto rec = Record{"abc", "12", 11, 5}.bytes();
        ended = program.executeDialog(dialog, rec);
        return Record::from(rec);
    }

    TestDialog dialog{Rect(10, 2, 70, 20), "Sample"};
    InputLine* name;
    Label* nameLabel;
    InputLine* count;
    RadioButtons* speed;
    CheckBoxes* options;
    Button* ok;
    Button* cancel;
    Button* help;
};

TEST_F(SampleDialog, DataRecordFollowsInsertionOrder)
{
    EXPECT_EQ(dialog.dataSize(), 22u);
    std::vector<std::uint8_t> out(22);
    dialog.getData(out);
    EXPECT_EQ(Record::from(out), (Record{"abc", "12", 11, 5}));

    // Typing replaces the text selected on entry; the arrows choose a speed; Space toggles.
    term.type("Road 1");
    term.pushKey(kbTab);
    term.type("7");
    term.pushKey(kbTab);
    term.pushKey(kbUp);
    term.pushKey(kbTab);
    term.pushKey(kbSpace);
    term.pushKey(kbEnter);
    Command ended = 0;
    EXPECT_EQ(recordAfter(ended), (Record{"Road 1", "7", 10, 4}));
    EXPECT_EQ(ended, cmOK);
}

TEST_F(SampleDialog, CancelLeavesTheRecordAlone)
{
    term.type("zzz");
    term.pushKey(kbEsc);
    Command ended = 0;
    EXPECT_EQ(recordAfter(ended), (Record{"abc", "12", 11, 5}));
    EXPECT_EQ(ended, cmCancel);
}

TEST_F(SampleDialog, TabWalksTheControlsInInsertionOrder)
{
    const std::vector<View*> order = {name, count, speed, options, ok, cancel, help, name};
    EXPECT_EQ(dialog.current(), name);
    for (std::size_t i = 1; i < order.size(); ++i) {
        sendKey(dialog, kbTab);
        EXPECT_EQ(dialog.current(), order[i]) << "Tab " << i;
    }
    sendKey(dialog, kbShiftTab);
    EXPECT_EQ(dialog.current(), help);
}

TEST_F(SampleDialog, LabelsSelectTheirControls)
{
    program.desktop()->insertView(dialog);
    dialog.select();
    sendKey(dialog, kbAltD);
    EXPECT_EQ(dialog.current(), speed);
    // The plain letter works when the focused control does not take it ...
    sendKey(dialog, 'c');
    EXPECT_EQ(dialog.current(), count);
    // ... but an input line takes it as text.
    sendKey(dialog, 'n');
    EXPECT_EQ(dialog.current(), count);
    send(dialog, Event::mouseEvent(evMouseDown, at(*nameLabel, 2, 0)));
    EXPECT_EQ(dialog.current(), name);

    // A label is highlighted while its control has the focus.
    program.redraw();
    const Point labelCell = at(*nameLabel, 2, 0);
    const auto lit = program.screenBuffer().attrAt(labelCell.x, labelCell.y);
    dialog.select();
    sendKey(dialog, kbTab);
    program.redraw();
    EXPECT_NE(program.screenBuffer().attrAt(labelCell.x, labelCell.y), lit);
    program.desktop()->remove(dialog);
}

TEST_F(SampleDialog, ButtonsPressedByHotLetterSpaceAndMouse)
{
    struct Case {
        const char* what;
        std::vector<Event> script;
        Command ended;
    };
    const Case cases[] = {
        {"Alt+hot letter", {Event::key(kbAltH)}, cmHelp},
        // The radio buttons have no hot letters, so the plain letter reaches the button.
        {"plain hot letter", {Event::key(kbAltD), Event::key('h')}, cmHelp},
        {"Enter: the default button", {Event::key(kbEnter)}, cmOK},
        {"Enter on another button presses that one",
         {Event::key(kbShiftTab), Event::key(kbShiftTab), Event::key(kbEnter)},
         cmCancel},
        {"Space on the focused button", {Event::key(kbShiftTab), Event::key(kbSpace)}, cmHelp},
    };
    for (const auto& c : cases) {
        for (const auto& e : c.script)
            term.push(e);
        EXPECT_EQ(run(dialog), c.ended) << c.what;
        dialog.setCurrent(name);
    }
}

TEST_F(SampleDialog, AButtonActsWhenTheMouseIsLetGoOnIt)
{
    const Point on = at(*cancel, 3, 0);
    const Point off = at(*cancel, 3, 4);
    // Pressed on Cancel, let go elsewhere: nothing; then a plain click on Help.
    term.push(Event::mouseEvent(evMouseDown, on));
    term.push(Event::mouseEvent(evMouseMove, off));
    term.push(Event::mouseEvent(evMouseUp, off, 0));
    term.click(at(*help, 3, 0));
    EXPECT_EQ(run(dialog), cmHelp);
}

TEST_F(SampleDialog, InvalidLineKeepsTheDialogOpenAndTakesTheFocus)
{
    dialog.setData(Record{"abc", "", 0, 0}.bytes());
    term.pushKey(kbEnter); // OK: the empty count is refused
    term.pushKey(kbEnter); // closes the error box
    term.type("1a2");      // the letter cannot be typed
    term.pushKey(kbEnter);
    Command ended = 0;
    auto rec = Record{}.bytes();
    ended = program.executeDialog(dialog, rec);
    EXPECT_EQ(ended, cmOK);
    EXPECT_EQ(Record::from(rec).count, "12");
    const auto* box = term.snapshotWith("Value not in the range 0 to 999");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->at(8).find(" Error "), std::string::npos);
}

TEST_F(SampleDialog, HiddenLinesAreValidatedToo)
{
    dialog.setData(Record{"abc", "", 0, 0}.bytes());
    count->hide();
    term.pushKey(kbEnter);
    term.pushKey(kbEnter);
    term.pushKey(kbEsc);
    EXPECT_EQ(run(dialog), cmCancel);
    EXPECT_NE(term.snapshotWith("Value not in the range 0 to 999"), nullptr);
}

TEST_F(SampleDialog, LeavingAnInvalidLineWithTabIsAllowed)
{
    dialog.setData(Record{"abc", "", 0, 0}.bytes());
    dialog.setCurrent(count);
    sendKey(dialog, kbTab);
    EXPECT_EQ(dialog.current(), speed);
    EXPECT_EQ(term.snapshotWith("Value not in the range"), nullptr);
}

} // namespace
} // namespace tv
