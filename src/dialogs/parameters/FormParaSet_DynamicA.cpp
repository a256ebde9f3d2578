/*
 * Assembles a window of three page controls side by side, with a tool panel and a status bar
 * beneath them. The constructor creates the widgets, hands them to layouts and calls FormCreate()
 * at the end, which captions the first page control and hides two of its tabs. FormCreate() looks
 * the tabs up inside pagecA, so they have to be added before it runs.
 */
#include "FormParaSet_DynamicA.h"

#include "DialogControls.h"
#include "Global.h"
#include "KeyRows.h"
#include "LangTextTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QSize kFormSize(1266, 585);

// A tab holding an empty panel.
QWidget* AddPanelTab(QTabWidget* pages, const char* name) {
    QWidget* tab = MakeNamed<QWidget>(pages, name);
    auto* layout = new QVBoxLayout(tab);
    // The panel's name is the tab's with a prefix: tabsUserParaA holds pnl_tabsUserParaA. The
    // joined name is a temporary that lives until this statement ends, so its pointer must not be
    // kept.
    layout->addWidget(MakeNamed<QWidget>(tab, (QByteArray("pnl_") + name).constData()));
    pages->addTab(tab, QString());
    return tab;
}

} // namespace

TfrmParaSetDynamicA::TfrmParaSetDynamicA() {
    setObjectName(QStringLiteral("TfrmParaSetDynamicA"));
    pagecA = MakeNamed<QTabWidget>(this, "pagecA");
    tabsUserParaA = AddPanelTab(pagecA, "tabsUserParaA");
    tabsUserParaB = AddPanelTab(pagecA, "tabsUserParaB");
    tabsUserParaBt = AddPanelTab(pagecA, "tabsUserParaBt");

    pagecA_2 = MakeNamed<QTabWidget>(this, "pagecA_2");
    for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3"})
        pagecA_2->addTab(MakeNamed<QWidget>(pagecA_2, name), QString());

    PageControl1 = MakeNamed<QTabWidget>(this, "PageControl1");
    QWidget* codePageTab = MakeNamed<QWidget>(PageControl1, "TabSheet4");
    edtlbl_Codepage = MakeCaptionEdit(codePageTab, "edtlbl_Codepage");
    cmbCodepage = MakeNamed<QComboBox>(codePageTab, "cmbCodepage");
    txtSupport_Codepage = MakeCaptionEdit(codePageTab, "txtSupport_Codepage");
    auto* codePageRow = new QHBoxLayout(codePageTab);
    codePageRow->addWidget(edtlbl_Codepage);
    codePageRow->addWidget(cmbCodepage);
    codePageRow->addWidget(txtSupport_Codepage);
    codePageRow->addStretch();
    PageControl1->addTab(codePageTab, QString());

    pnlTool = MakeNamed<QWidget>(this, "pnlTool");
    btnRead = MakeNamed<QPushButton>(pnlTool, "btnRead");
    btnRead->setText(gRead);
    btnWrite = MakeNamed<QPushButton>(pnlTool, "btnWrite");
    btnWrite->setText(gSet);
    auto* tools = new QHBoxLayout(pnlTool);
    tools->addStretch();
    tools->addWidget(btnRead);
    tools->addWidget(btnWrite);

    StatusBarA = MakeNamed<QStatusBar>(this, "StatusBarA");
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QHBoxLayout;
    pages->addWidget(pagecA, 1);
    pages->addWidget(pagecA_2, 1);
    pages->addWidget(PageControl1, 1);
    layout->addLayout(pages, 1);
    layout->addWidget(pnlTool);
    layout->addWidget(StatusBarA);
    // The three page controls have equal stretch and share whatever width this fixed size gives
    // them.
    setFixedSize(kFormSize);
    FormCreate();
}

void TfrmParaSetDynamicA::FormCreate() {
    setWindowTitle(gLang_All_00210091_11);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaA), gLang_All_00210091_11);
    pagecA->setTabText(pagecA->indexOf(tabsUserParaB), gLang_All_00210091_11);
    // A hidden tab keeps its place in the page control, so the lookup of the next tab still finds
    // its index.
    pagecA->setTabVisible(pagecA->indexOf(tabsUserParaB), false);
    pagecA->setTabVisible(pagecA->indexOf(tabsUserParaBt), false);
}
