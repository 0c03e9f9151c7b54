#pragma once

#include <QDialog>

class FormTimer;
class QLabel;
class QPushButton;

// The start-up splash, which later serves as the About box.
class frmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    QLabel *versionLabel = nullptr;
    QPushButton *Command2 = nullptr; // Close
    QPushButton *Command3 = nullptr; // Website...
    FormTimer *Timer1 = nullptr;
};
