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

    // Major, "." and minor, then the revision with no separator: 2, 2, 12
    // gives "2.212".
    static QString MakeVersionString(int major, int minor, int revision);

    void Timer1_Timer();
    void Command2_Click();
    void Command3_Click();

public slots:
    // Escape and the close box hide the window, like "Close".
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
};
