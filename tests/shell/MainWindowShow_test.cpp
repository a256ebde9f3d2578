// The main window's language as a user meets it: every caption follows the
// language combo, the window caption carries the version (and the area in
// developer mode), a language without a usable font keeps the font in use,
// and a per-user data folder that cannot be made does not stop the start.
#include "CommandsDll.h"
#include "DeveloperMode.h"
#include "DialogFactory.h"
#include "FormDevTest.h"
#include "FormNetFinder.h"
#include "FormPrinterManage.h"
#include "MainWindowFixture.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <optional>

namespace {

// The controls whose captions the language sets.
const char* const kCaptionedControls[] = {
    "btnContinueLearn",
    "btnLabelLearn",
    "btnWifiFireware",
    "btnReadIp",
    "btnWifiSecret",
    "btnPrinterStatus",
    "btnPrinterInformation",
    "lblPrinterList",
    "btnAddPrinter",
    "btnModifyPrinter",
    "btnDeletePrinter",
    "btnConnectTest",
    "gpbFunction",
    "btnSetCodepage",
    "btnPrintText",
    "btnCommandTest",
    "btnPrintConfigInfo",
    "btnParameterSetting",
    "btnTempletManage",
    "btnDownloadFont",
    "Button1",
    "btnWifi",
    "Button3",
    "btnDFU",
    "btnQuit",
    "btnDownloadImages",
    "btnModuleTesting",
    "btnAdvancedSettings",
    "btnSetBTFunction2",
    "btnDownloadUserFont",
    "btnRfidSet",
    "btnLabelAutoLearn",
    "btnFactorySetting",
};

QString captionOf(const T_frmMain_Mobile& window, const char* name) {
    const QObject* control = window.findChild<QObject*>(QLatin1String(name));
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return QStringLiteral("<missing>");
}

QStringList captions(const T_frmMain_Mobile& window) {
    QStringList texts{window.windowTitle()};
    for (const char* name : kCaptionedControls)
        texts << captionOf(window, name);
    return texts;
}

// What Qt itself draws in the language: the buttons of a message box, and
// the family of the language file's font that the system gives the window.
struct QtSideTexts {
    QString ok, cancel, fontFamily;
    bool operator==(const QtSideTexts&) const = default;
    friend void PrintTo(const QtSideTexts& t, std::ostream* os) {
        *os << '{' << t.ok.toStdString() << ", " << t.cancel.toStdString() << ", "
            << t.fontFamily.toStdString() << '}';
    }
};

QtSideTexts qtSideTexts(const T_frmMain_Mobile& window) {
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text(),
            QFontInfo(window.btnAddPrinter->font()).family()};
}

void chooseLanguage(T_frmMain_Mobile& window, const QString& name) {
    const int index = window.ComboBox1->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    window.ComboBox1->setCurrentIndex(index);
    emit window.ComboBox1->activated(index);
}

} // namespace

using MainWindowLanguageShow = MainWindowFixture;

TEST_F(MainWindowLanguageShow, EveryCaptionChangesWithTheLanguage) {
    T_frmMain_Mobile& window = startAndShow();
    const QStringList english = captions(window);
    chooseLanguage(window, QStringLiteral("简体中文"));
    const QStringList chinese = captions(window);
    ASSERT_EQ(english.size(), chinese.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        const std::string control = i == 0 ? "caption" : kCaptionedControls[i - 1];
        EXPECT_FALSE(english[i].isEmpty()) << control;
        EXPECT_FALSE(chinese[i].isEmpty()) << control;
        EXPECT_NE(english[i], chinese[i]) << control;
    }
    EXPECT_EQ(ReadFilesIni(gLangFile, "LanguageCollect", "SettingLanguageID"), QStringLiteral("2052"));
    EXPECT_EQ(qtSideTexts(window), (QtSideTexts{"确定", "取消", "Noto Sans CJK SC"}));

    chooseLanguage(window, QStringLiteral("English"));
    EXPECT_EQ(captions(window), english);
    EXPECT_EQ(qtSideTexts(window), (QtSideTexts{"OK", "Cancel", "Noto Sans"}));
    EXPECT_EQ(ReadFilesIni(gLangFile, "LanguageCollect", "SettingLanguageID"), QStringLiteral("1033"));
}

TEST_F(MainWindowLanguageShow, CaptionIsTextTwoBlanksVersionAndTheAreaInDeveloperMode) {
    struct Case {
        bool developer;
        int area;
        QString caption;
    };
    const Case cases[] = {
        {false, 1, QStringLiteral("Printer Utility  V7.8.9")},
        {true, 1, QStringLiteral("Printer Utility  V7.8.9 Area:1(0_Factory____x,1_Customer____x)")},
        {true, 0, QStringLiteral("Printer Utility  V7.8.9 Area:0(0_Factory____x,1_Customer____x)")},
    };
    WriteFilesIni("UtilityForMobileLanguage.ini", "Global", "_Version", "V7.8.9");
    const bool savedDebug = gDebugMode;
    const int savedArea = gParamArea;
    for (const Case& c : cases) {
        gDebugMode = c.developer;
        gParamArea = c.area;
        T_frmMain_Mobile& window = startAndShow();
        EXPECT_EQ(window.windowTitle(), c.caption);

        // An edition that shows its own version: the text and that version only.
        gZorvVar->Oem->ShowOwnVersion = 1;
        gZorvVar->Oem->Version = QStringLiteral("R-2.0");
        window.ApplyLanguage(QStringLiteral("1033"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Printer UtilityR-2.0"));
        windows.reset();
    }
    gDebugMode = savedDebug;
    gParamArea = savedArea;
}

TEST_F(MainWindowLanguageShow, LanguageWithoutAUsableFontKeepsTheFontInUse) {
    struct Case {
        const char* fontSize; // of the Chinese section
        int pointSize;        // of the window after choosing Chinese
    };
    const Case cases[] = {{"12", 12}, {"big", 9}, {"", 9}, {"0", 9}};
    const QByteArray shipped = readFile("UtilityForMobileLanguage.ini");
    for (const Case& c : cases) {
        QByteArray file = shipped;
        file.replace("[2052]\r\n_FontName=Noto Sans CJK SC\r\n_FontSize=9\r\n",
                     QByteArray("[2052]\r\n_FontName=Noto Sans CJK SC\r\n_FontSize=") + c.fontSize + "\r\n");
        ASSERT_NE(file, shipped);
        writeFile("UtilityForMobileLanguage.ini", file);
        T_frmMain_Mobile& window = startAndShow();
        ASSERT_EQ(window.font().pointSize(), 9);
        chooseLanguage(window, QStringLiteral("简体中文"));
        EXPECT_EQ(window.font().pointSize(), c.pointSize) << c.fontSize;
        EXPECT_EQ(window.btnAddPrinter->text(), QStringLiteral("添加")) << c.fontSize;
        windows.reset();
    }
}

// A settings folder that cannot be used (here its place is taken by a plain
// file, as a home folder the user cannot enter would) is named once, in the
// language's words, and the program starts on its built-in settings.
TEST_F(MainWindowLanguageShow, PerUserDataFolderThatCannotBeMadeDoesNotStopTheStart) {
    const QString blocked = root.path() + "/blocked";
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("XDG_DATA_HOME", blocked.toUtf8());
    T_frmMain_Mobile& window = startAndShow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.btnAddPrinter->text(), QStringLiteral("Add"));
    EXPECT_EQ(window.lvPrinterList->topLevelItemCount(), 1);
    EXPECT_FALSE(gPrinterDefName.isEmpty());
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.last().title, gMSG_Title_Error);
    EXPECT_FALSE(boxes.last().title.isEmpty());
    EXPECT_TRUE(
        boxes.last().text.startsWith("The settings folder " + blocked + "/ZorvUtility cannot be used: "))
        << boxes.last().text.toStdString();
}

// Every window is named after its class, and the program's windows carry the
// program's own icon from icons/ beside it.
TEST_F(MainWindowLanguageShow, WindowsAreNamedAfterTheirClassesAndShowTheProgramIcon) {
    ASSERT_TRUE(QDir(root.path()).mkpath("icons"));
    ASSERT_TRUE(QFile::copy(ZORV_SOURCE_DIR "/icons/icon.ico", root.path() + "/icons/icon.ico"));
    T_frmMain_Mobile& window = startAndShow();
    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    EXPECT_FALSE(icon.pixmap(32).isNull());
    EXPECT_GE(icon.availableSizes().size(), 3);

    TForm21 finder;
    TfrmTestMain testWindow;
    const QWidget* fixed[] = {&window, windows->PrinterManage.get(), &finder, &testWindow};
    for (const QWidget* widget : fixed)
        EXPECT_EQ(widget->objectName(), QLatin1String(widget->metaObject()->className()));
    for (const QString& name : DialogFactory::instance().registeredClasses()) {
        const std::unique_ptr<QDialog> dialog = DialogFactory::instance().create(name);
        ASSERT_NE(dialog, nullptr) << name.toStdString();
        EXPECT_EQ(dialog->objectName(), name);
    }
}

// A printer-type file that is missing or lacks its lists, and a command
// library that is not there, are named at start in one warning: without
// them every model would be taken for a basic one without a word.
TEST_F(MainWindowLanguageShow, AMissingPrinterTypeFileOrCommandLibraryIsNamedAtStart) {
    const QByteArray shipped = readFile("PrinterTypeList_Mobile.ini");
    const QString typeList = QDir::toNativeSeparators(filesDir() + "PrinterTypeList_Mobile.ini");
    const QString library = QDir::toNativeSeparators(root.path() + "/Vandir/" + CommandsDllFileName());
    const auto lang = [](const char* key) { return LangReadIniText(gLangFile, gLangId, key); };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<QString()> text; // read once the language is in place
    } const cases[] = {
        {"no printer-type file", [&] { QFile::remove(filesDir() + "PrinterTypeList_Mobile.ini"); },
         [&] { return lang("FormMain_Mobile_MSGTypeListMissing").replace("{0}", typeList); }},
        {"a printer-type file with one list left",
         [&] {
             writeFile("PrinterTypeList_Mobile.ini", "[ParameterSet]\r\nIsbtnTempletManage=,ZW-R655,\r\n");
         },
         [&] { return lang("FormMain_Mobile_MSGTypeListDamaged").replace("{0}", typeList); }},
        {"no command library", [&] { QFile::remove(root.path() + "/Vandir/" + CommandsDllFileName()); },
         [&] { return lang("FormMain_Mobile_MSGCommandsLibraryMissing").replace("{0}", library); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("PrinterTypeList_Mobile.ini", shipped);
        installCommandsLibrary();
        c.arrange();
        const std::size_t before = boxes.count();
        startAndShow();
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
        const QString expected = c.text();
        // The damaged file's message goes on with the lists it lacks.
        const QString fixedPart = expected.left(expected.indexOf("{1}"));
        EXPECT_TRUE(boxes.last().text.startsWith(fixedPart)) << boxes.last().text.toStdString();
        if (expected.contains("{1}")) {
            EXPECT_TRUE(boxes.last().text.contains("K355_ParameterSetting"));
            EXPECT_FALSE(boxes.last().text.contains("IsbtnTempletManage"));
        }
        windows.reset();
    }
}

// A language file that is missing, empty or cut short: the windows show the
// built-in English texts, and one message names the file.
TEST_F(MainWindowLanguageShow, MissingOrDamagedLanguageFileGivesTheBuiltInTextsAndOneMessage) {
    const QByteArray shipped = readFile("UtilityForMobileLanguage.ini");
    const QStringList english = captions(startAndShow());
    ASSERT_EQ(boxes.count(), 0u);
    windows.reset();

    struct Case {
        const char* name;
        std::optional<QByteArray> file; // nothing: no file at all
    } const cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"cut short", shipped.left(shipped.size() / 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(filesDir() + "UtilityForMobileLanguage.ini");
        if (c.file)
            writeFile("UtilityForMobileLanguage.ini", *c.file);
        const std::size_t before = boxes.count();
        T_frmMain_Mobile& window = startAndShow();
        EXPECT_EQ(captions(window), english);
        ASSERT_EQ(boxes.count(), before + 1);
        EXPECT_EQ(boxes.last().icon, QMessageBox::Warning);
        EXPECT_TRUE(boxes.last().text.contains(filesDir() + "UtilityForMobileLanguage.ini"))
            << boxes.last().text.toStdString();
        windows.reset();
    }
}
