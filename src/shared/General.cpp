#include "General.h"

#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/RuntimeError.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"
#include "shell/Setting.h"

#include <QCoreApplication>
#include <QFile>
#include <QSlider>
#include <cmath>

namespace General {

int16_t DecimalPlaces = 3;
int16_t TypingDelay = 15;
int16_t StepDelay = 3;
float MinClassWidth = 0.00001f;
QString AppPath;
QString TTablePath;
QString VersionString;
std::vector<std::array<float, 3>> TTable;
int TTableRows = 0;

void StartUp()
{
    Setting &setting = Forms::setting();
    DecimalPlaces = static_cast<int16_t>(setting.Slider1(0)->value());
    TypingDelay = static_cast<int16_t>((setting.Slider1(1)->value() + 1) * 5);
    StepDelay = static_cast<int16_t>(setting.Slider1(2)->value());
    MinClassWidth = 0.00001f;
    AppPath = QCoreApplication::applicationDirPath();
    TTablePath = AppPath + QStringLiteral("/Table_T.dat");
    ReadTTable();
}

float RoundNum(double value)
{
    try {
        int d = DecimalPlaces;
        float r = 0;
        do {
            const double scale = std::pow(10.0, d);
            const double scaled = value * scale;
            if (!std::isfinite(scaled))
                throw RuntimeError(RuntimeError::Overflow);
            r = Convert::CSng(std::nearbyint(scaled) / scale);
            ++d;
        } while (r == 0 && d <= 22);
        return r;
    } catch (const RuntimeError &) {
        return Convert::CSng(value);
    }
}

void ReturnToMenu(QWidget &window)
{
    MainMenu &menu = Forms::mainMenu();
    menu.move(window.pos());
    menu.Picture1->Cls();
    menu.show();
}

namespace {

// The free-format fields of a data file: values separated by commas or line
// breaks, optionally quoted, blanks around them ignored.
std::vector<QString> splitFields(const QString &text)
{
    std::vector<QString> fields;
    QString current;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
            continue;
        }
        if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            fields.push_back(current.trimmed());
            current.clear();
            any = false;
            continue;
        }
        current += c;
        any = true;
    }
    if (any || !current.trimmed().isEmpty())
        fields.push_back(current.trimmed());
    return fields;
}

float fieldValue(const QString &field)
{
    if (field.isEmpty())
        return 0.0f;
    return Convert::CSng(field);
}

} // namespace

void ReadTTable()
{
    std::vector<std::array<float, 3>> rows;
    bool ok = true;
    QFile file(TTablePath);
    if (!file.open(QIODevice::ReadOnly)) {
        ok = false;
    } else {
        const std::vector<QString> fields = splitFields(QString::fromLatin1(file.readAll()));
        try {
            std::size_t i = 0;
            while (i < fields.size()) {
                if (fields[i].isEmpty()) {
                    ++i;
                    continue;
                }
                if (i + 2 >= fields.size())
                    throw RuntimeError(62); // input past end of file
                rows.push_back(
                    {fieldValue(fields[i]), fieldValue(fields[i + 1]), fieldValue(fields[i + 2])});
                i += 3;
            }
        } catch (const RuntimeError &) {
            ok = false;
        }
    }
    if (!ok) {
        TTable.clear();
        TTableRows = 0;
        MessageBox::Show(QStringLiteral("Error reading T-Table file!"));
        return;
    }
    TTable = std::move(rows);
    TTableRows = static_cast<int>(TTable.size());
}

float LookupT(double df, double alpha)
{
    for (int k = 0; k < TTableRows; ++k) {
        const auto &row = TTable[static_cast<std::size_t>(k)];
        if (static_cast<double>(row[0]) == df && static_cast<double>(row[1]) == alpha)
            return row[2];
    }
    return 0.0f;
}

} // namespace General
