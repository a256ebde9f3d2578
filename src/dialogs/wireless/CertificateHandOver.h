#pragma once
// How another dialog hands over to the enterprise certificate dialog
// (TForm20) through the dialog factory, without including its header: the
// caller creates "TForm20" by class name, sets these Qt properties before
// exec() and reads the last one afterwards.
//
//     auto form = DialogFactory::instance().create("TForm20");
//     form->setProperty(kPropAuthMode, eapType);       // 1 EAP-TLS, 2 EAP-PEAP
//     form->setProperty(kPropSharedPort, true);        // port already open
//     form->exec();
//     const bool sent = form->property(kPropEnterprisePasswordSent).toBool();

// int: the account mode (0 none, 1 EAP-TLS: domain required, 2 EAP-PEAP:
// user name and password required). Only the account set's checks use it.
inline constexpr char kPropAuthMode[] = "AuthMode";

// bool: the caller holds the device object's port open. The dialog then sends
// and reads through that port and opens and closes nothing; without it the
// dialog opens and closes the port itself for each action.
inline constexpr char kPropSharedPort[] = "SharedPort";

// bool, read after exec(): whether the dialog sent the enterprise account
// password (key 125) to the printer.
inline constexpr char kPropEnterprisePasswordSent[] = "EnterprisePasswordSent";
