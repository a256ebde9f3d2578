// A second copy of the program, for the tests of two copies running on one
// program folder. It starts on the folder named by its argument, as the
// program does, shows its printer list, and then changes the list through
// its main window as a user does, one command a line from its standard input:
//
//   add NAME|KIND|SETTING|NOTES    the add button, the entry dialog filled in
//   modify ROW NOTES               row ROW chosen, the edit button, new notes
//   quit
//
// Between commands it does not look at the file, so it keeps showing the list
// as it last read it. After each command it writes one line "box TEXT" per
// message the user saw, one line "rows A;B;..." with the rows it shows
// (name|kind|setting|notes), and "done".
#include "FormMain_Mobile.h"
#include "FormPrinterManage.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "ProgramContext.h"
#include "ProgramMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <iostream>
#include <string>

namespace {

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

QString rows(const QTreeWidget* list) {
    QStringList shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        shown << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join('|');
    }
    return shown.join(';');
}

// Fills the entry dialog once the main window has shown it modally, and presses OK.
void whenDialogShown(T_frmPrinterManage* dialog, std::function<void(T_frmPrinterManage&)> fill) {
    QTimer::singleShot(0, dialog, [dialog, fill] {
        fill(*dialog);
        dialog->btnOK->click();
        if (dialog->isVisible()) // never leave the modal loop running
            dialog->btnClose->click();
    });
}

void choose(T_frmMain_Mobile& window, int row) {
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(row));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SetProgramFolder(folder);
    SetProgramArguments({QStringLiteral("ZorvUtility")});
    gFilesDir = folder + QStringLiteral("/files/");
    BoxTestHook boxes;
    std::unique_ptr<ProgramWindows> windows = StartProgram();
    T_frmMain_Mobile& window = *windows->Main;
    T_frmPrinterManage* dialog = windows->PrinterManage.get();
    window.show();
    QCoreApplication::processEvents();
    say(QStringLiteral("ready"));

    std::string command;
    while (std::getline(std::cin, command)) {
        const QString line = QString::fromStdString(command);
        const QString verb = line.section(' ', 0, 0);
        const std::size_t before = boxes.count();
        if (verb == QLatin1String("quit"))
            break;
        if (verb == QLatin1String("add")) {
            const QStringList fields = line.section(' ', 1).split('|');
            whenDialogShown(dialog, [fields](T_frmPrinterManage& d) {
                d.cmbPrinterName->setEditText(fields.value(0));
                d.cmbPortType->setCurrentIndex(d.cmbPortType->findText(fields.value(1)));
                d.edtNotes->setText(fields.value(3));
            });
            window.btnAddPrinter->click();
        } else if (verb == QLatin1String("modify")) {
            choose(window, line.section(' ', 1, 1).toInt());
            const QString notes = line.section(' ', 2);
            whenDialogShown(dialog, [notes](T_frmPrinterManage& d) { d.edtNotes->setText(notes); });
            window.btnModifyPrinter->click();
        }
        QCoreApplication::processEvents();
        const auto shown = boxes.shown();
        for (std::size_t i = before; i < shown.size(); ++i)
            say(QStringLiteral("box ") + QString(shown[i].request.text).replace('\n', ' '));
        say(QStringLiteral("rows ") + rows(window.lvPrinterList));
        say(QStringLiteral("done"));
    }
    windows.reset();
    return 0;
}
