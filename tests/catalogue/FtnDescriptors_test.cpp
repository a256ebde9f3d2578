/*
 * Checks the descriptor that CreateFtnAByModel selects for a caption and installs as the current
 * one, returned by GetCurFtnA. A table gives the expected names for each caption and the results
 * of its USB rules, which are tried on device paths built from configured identifiers. Tests that
 * use identifiers keep a ScopedIdConfig alive from their first line, because both the paths and
 * the expected texts come from it. The remaining tests cover resetting, modes, name mapping and
 * the two global holders. Descriptors belong to the holder, so a pointer should not be used after
 * another descriptor has been created.
 */
#include "CatalogueTestSupport.h"
#include "FtnDescriptors.h"
#include "FtnModelLists.h"
#include "ModelNames.h"

#include <gtest/gtest.h>

using namespace cattest;

namespace {

// One table row, in the order the initialisers below rely on. An empty string is itself an
// expectation: the field has to be empty, or the rule must not apply.
struct DescriptorCase {
    QString caption;
    const char* className;
    QString baseName, groupName;
    // Compared with OemModelName and FallbackName of the descriptor.
    QString listModel, fallback;
    QString rule1Result, rule2Result; // empty: the rule never applies to the caption
    QString rule2bResult;             // empty: no rule 2b
    bool recordsIds;                  // the rules record the configured identifiers
};

// A rule applies through its any-model flag or through its comma-framed list. The commas force
// whole names: ",F7BT," does not contain ",F7,". With the flag off and an empty list the rule
// applies to no caption.
bool Applies(const QString& caption, const QString& models, bool any) {
    return any || models.contains(',' + caption + ',');
}

} // namespace

TEST(FtnDescriptors, CreateFtnAByModelForEveryCaption) {
    ScopedIdConfig ids;
    const QString f7Tag = PrtName_F7_TagVariant();
    // The last three rows show the fallback to the plain base class: a caption in the wrong case,
    // one without a descriptor of its own and an empty one. Another row has a class and names but
    // no rules, so having a descriptor does not imply having rules.
    const DescriptorCase cases[] = {
        {"LX25", "TFtnA_LX25", "F7(01)", f7Tag, "LX25", f7Tag, "NX93", f7Tag, {}, true},
        {"NB985", "TFtnA_TheNB985", "NB985", f7Tag, "NB985", "NB985", "NB985", f7Tag, f7Tag, true},
        {"YM981", "TFtnA_TheYM981", "Q98", f7Tag, {}, {}, {}, {}, {}, false},
        {"QX-Q98", "TFtnA_TheQX_Q98", "Q98", f7Tag, "QX-Q98", "Q98", "Q98", f7Tag, f7Tag, true},
        {"QX-Q98BT", "TFtnA_TheQX_Q98BT", "Q98", f7Tag, "QX-Q98BT", "Q98", "Q98", "Q68BT", "Q68BT", true},
        {"F7", "TFtnA_TheF7", "F7(01)", f7Tag, "F7", f7Tag, {}, {}, {}, false},
        {"Karvel F7", "TFtnA_TheKarvel_F7", "F7(01)", f7Tag, "Karvel F7", f7Tag, "F7(01)", f7Tag, {}, false},
        {"NV98BT", "TFtnA_TheNV98BT", "Q98BT", f7Tag, "NV98BT", "Q98BT", "Q98BT", f7Tag, f7Tag, true},
        {"F7BT",
         "TFtnA_TheF7BT",
         PrtName_F7BT_01_TagVariant(),
         "Q68BT",
         "F7BT",
         "Q68BT",
         PrtName_F7BT_01_TagVariant(),
         "Q68BT",
         {},
         false},
        {"NV98", "TFtnA_TheNV98", "NX93", f7Tag, "NV98", "NX93", "NX93", f7Tag, f7Tag, true},
        {"GV-GJ885D", "TFtnA_TheGV_GJ885D", "Q98", "Q68BT", "GV-GJ885D", "Q98", "Q98", "Q68BT", "Q68BT",
         true},
        {"GV-GJ885X", "TFtnA_TheGV_GJ885X", "Q98", f7Tag, "GV-GJ885X", "Q98", {}, f7Tag, f7Tag, true},
        {"nb985", "TFtnABase", {}, {}, {}, {}, {}, {}, {}, false},
        {"Q98", "TFtnABase", {}, {}, {}, {}, {}, {}, {}, false},
        {"", "TFtnABase", {}, {}, {}, {}, {}, {}, {}, false},
    };
    // Paths 1 to 3 each carry one configured identifier and the fourth carries an unrelated one,
    // so a matcher is tested both for accepting its own device and for refusing others.
    const QString path1 = DevicePath(UsbIdText(1)), path2 = DevicePath(UsbIdText(2)),
                  path3 = DevicePath(UsbIdText(3)), other = DevicePath(QStringLiteral("VID_FFFF&PID_FFFF"));
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The raw pointer is borrowed from the holder and is good only for this pass, since the
        // next pass installs a new descriptor.
        const TFtnABase* d = CreateFtnAByModel(c.caption);
        ASSERT_EQ(d, GetCurFtnA());
        EXPECT_EQ(d->ClassName(), c.className);
        EXPECT_EQ(d->BaseModelName, c.baseName);
        EXPECT_EQ(d->GroupName, c.groupName);
        EXPECT_EQ(d->OemModelName, c.listModel);
        EXPECT_EQ(d->FallbackName, c.fallback);

        // Whether the rule applies has to agree with whether the row gives a result. The matcher
        // is called only when the rule applies, so an unused rule needs none.
        const bool rule1 = Applies(c.caption, d->Rule1Models, d->Rule1AnyModel);
        EXPECT_EQ(rule1, !c.rule1Result.isEmpty());
        if (rule1) {
            EXPECT_TRUE(d->Rule1Match(path1));
            EXPECT_FALSE(d->Rule1Match(path2) || d->Rule1Match(other));
            EXPECT_EQ(d->Rule1Result, c.rule1Result);
            // Some kinds match by identifier without recording it. The F7BT row, for example, has
            // results for both rules but expects both recorded identifiers to be empty.
            EXPECT_EQ(d->Rule1UsbId, c.recordsIds ? UsbIdText(1) : QString());
        }
        const bool rule2 = Applies(c.caption, d->Rule2Models, d->Rule2AnyModel);
        EXPECT_EQ(rule2, !c.rule2Result.isEmpty());
        if (rule2) {
            EXPECT_TRUE(d->Rule2Match(path2));
            EXPECT_FALSE(d->Rule2Match(path1) || d->Rule2Match(other));
            EXPECT_EQ(d->Rule2Result, c.rule2Result);
            EXPECT_EQ(d->Rule2UsbId, c.recordsIds ? UsbIdText(2) : QString());
        }
        // This rule has no model list or flag; the presence of its matcher alone says that it
        // exists.
        EXPECT_EQ(bool(d->Rule2bMatch), !c.rule2bResult.isEmpty());
        if (d->Rule2bMatch) {
            EXPECT_TRUE(d->Rule2bMatch(path3));
            EXPECT_EQ(d->RuleGroupName2, c.rule2bResult);
            EXPECT_EQ(d->UsbIdText3, UsbIdText(3));
        }
    }
}

// Pins down the flags behind the table row: rule 2 is open to any caption, while rule 1 has
// neither flag nor list and so never applies.
TEST(FtnDescriptors, Gjj885xRuleTwoAppliesToAnyCaption) {
    ScopedIdConfig ids;
    const TFtnABase* d = CreateFtnAByModel(PrtName_GV_GJ885X());
    EXPECT_TRUE(d->Rule2AnyModel);
    EXPECT_FALSE(d->Rule1AnyModel);
    EXPECT_TRUE(d->Rule1Models.isEmpty());
}

// The extra matches have matchers, identifiers and results of their own beside rules 1 and 2.
// Identifier 1 has to lead to the first result and identifier 2 to the second.
TEST(FtnDescriptors, Lx25ExtraIdentifiersAndMatches) {
    ScopedIdConfig ids;
    const TFtnABase* d = CreateFtnAByModel(PrtName_LX25());
    EXPECT_EQ(d->ExtraIdList, QString(FtnListLX25ExtraId));
    EXPECT_EQ(d->ExtraUsbId1, UsbIdText(1));
    EXPECT_EQ(d->ExtraUsbId2, UsbIdText(2));
    EXPECT_TRUE(d->ExtraMatch1(DevicePath(UsbIdText(1))));
    EXPECT_EQ(d->ExtraMatch1Result, PrtName_NX93());
    EXPECT_TRUE(d->ExtraMatch2(DevicePath(UsbIdText(2))));
    EXPECT_EQ(d->ExtraMatch2Result, PrtName_F7_TagVariant());
}

// Clear does nothing on a descriptor that is still marked as initialised, so a value set by a
// caller survives it. Invalidate has to come first to make it take effect.
TEST(FtnDescriptors, ClearResetsOnlyAfterInvalidate) {
    TFtnABase* d = CreateFtnAByModel(PrtName_NB985());
    d->SelModelName = QStringLiteral("kept");
    d->Clear();
    EXPECT_EQ(d->SelModelName, "kept");
    EXPECT_EQ(d->BaseModelName, PrtName_NB985());
    d->Invalidate();
    d->Clear();
    // The reset also empties what creation had filled in, such as the base name and the matchers,
    // and does not fill it again. The object keeps its class and is marked as initialised once
    // more.
    EXPECT_TRUE(d->SelModelName.isEmpty());
    EXPECT_TRUE(d->BaseModelName.isEmpty());
    EXPECT_FALSE(bool(d->Rule1Match));
    EXPECT_TRUE(d->Initialised);
    EXPECT_EQ(d->ClassName(), "TFtnA_TheNB985");
}

// SelModelName has to be set before ApplyMode, which derives the modes from it. The "(01)" name
// gives code 1 with modes 0 and 1, the tag variant gives code 2 with modes 2 and 0, and other
// selections, including none, give zeros.
TEST(FtnDescriptors, F7ModeFollowsTheSelectedModel) {
    struct Case {
        QString selected, code;
        int mode1, mode2;
    };
    const Case cases[] = {
        {PrtName_F7_01_(), "1", 0, 1},
        {PrtName_F7_TagVariant(), "2", 2, 0},
        {PrtName_F7(), "0", 0, 0},
        {QString(), "0", 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh descriptor for each case keeps modes of the previous case from showing through.
        TFtnABase* d = CreateFtnAByModel(PrtName_F7());
        d->SelModelName = c.selected;
        d->ApplyMode(PrtName_F7());
        EXPECT_EQ(d->GetModelTypeCode(), c.code) << c.selected.toStdString();
        EXPECT_EQ(d->ModeNum1, c.mode1) << c.selected.toStdString();
        EXPECT_EQ(d->ModeNum2, c.mode2) << c.selected.toStdString();
    }
    // Other kinds do not set modes.
    TFtnABase* plain = CreateFtnAByModel(PrtName_NB985());
    // This selection gave ModeNum1 = 2 above, so a 0 here can come only from the kind of
    // descriptor.
    plain->SelModelName = PrtName_F7_TagVariant();
    plain->ApplyMode(PrtName_NB985());
    EXPECT_EQ(plain->ModeNum1, 0);
}

// The mapping compares whole names and respects case. Without a match it returns false but still
// writes the input name to the result, so callers can use the result either way.
TEST(FtnDescriptors, MapPrtNameVariant) {
    struct Case {
        QString name;
        bool found;
        QString result;
    };
    const Case cases[] = {
        {PrtName_F7_TagVariant(), true, "Q68"},
        {PrtName_F7_01_(), true, "F93"},
        {PrtName_F7BT_01_TagVariant(), true, "F93"},
        {"Q68BT", true, "Q68"},
        {"F7BT(01)", false, "F7BT(01)"},
        {"q68bt", false, "q68bt"},
        {"F7", false, "F7"},
        {"", false, ""},
    };
    const TASetFtnA applier;
    for (const Case& c : cases) {
        // The preset text would show up in the comparison if the call left its output untouched.
        QString result = QStringLiteral("stale");
        EXPECT_EQ(applier.MapPrtNameVariant(c.name, result), c.found) << c.name.toStdString();
        EXPECT_EQ(result, c.result) << c.name.toStdString();
    }
}

// The two holders behave differently. Creating a current descriptor replaces the one held, while
// CreateASetFtnA keeps an existing object. Freeing leaves either holder null.
TEST(FtnDescriptors, HoldersReplaceAndFree) {
    SetCurFtnA(std::make_unique<TFtnABase>());
    TFtnABase* first = GetCurFtnA();
    ASSERT_NE(first, nullptr);
    CreateFtnAByModel(PrtName_F7());
    EXPECT_EQ(GetCurFtnA()->ClassName(), "TFtnA_TheF7");
    FreeCurFtnA();
    EXPECT_EQ(GetCurFtnA(), nullptr);

    CreateASetFtnA();
    // Kept only to compare addresses: the second create call has to leave the same object in
    // place.
    TASetFtnA* applier = gASetFtnA.get();
    CreateASetFtnA();
    EXPECT_EQ(gASetFtnA.get(), applier);
    FreeASetFtnA();
    EXPECT_EQ(gASetFtnA, nullptr);
}
