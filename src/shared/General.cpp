/*
 * Holds program-wide settings and the t table as globals that StartUp fills once, from the
 * settings window's three sliders, the program folder and the table file. Until then RoundNum uses
 * 3 decimals and LookupT finds no row, returning 0. ReadTTable parses comma- or line-separated
 * fields and either installs every row or empties the table.
 */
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
    // Slider position 0 gives 5 ms per character, position 2 gives 15.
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
        // Example with DecimalPlaces 3: 0.0004 scales to 0.4, which rounds to 0, so the loop
        // retries at 4 decimals and returns 0.0004; a value of 0 runs through 22 decimals and
        // returns 0.
        do {
            const double scale = std::pow(10.0, d);
            const double scaled = value * scale;
            // A large value times 10^d can overflow to infinity, and NaN is never finite; the
            // catch then returns the value unrounded.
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

// The free-format fields of a data file, one at a time: values separated by
// commas or line breaks, optionally quoted, blanks around them ignored. A
// field is a view into the text; only a quoted one is copied, to drop its
// quotes.
class FieldReader
{
public:
    explicit FieldReader(const QString &text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Valid until the next call.
    QStringView next()
    {
        const qsizetype size = m_text.size();
        const qsizetype start = m_pos;
        bool quotes = false;
        while (m_pos < size) {
            const QChar c = m_text.at(m_pos);
            if (c == u',' || c == u'\n' || c == u'\r')
                break;
            if (c == u'"') {
                // Commas and line breaks inside quotes stay in the field; an unclosed quote takes
                // the rest of the text.
                quotes = true;
                // Up to the closing quote, or to the end of the text.
                const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
                m_pos = close < 0 ? size : close + 1;
                continue;
            }
            ++m_pos;
        }
        QStringView field = QStringView(m_text).mid(start, m_pos - start);
        if (m_pos < size) {
            // A CR LF pair counts as one separator; otherwise the empty field between them would
            // read as 0 inside a record.
            if (m_text.at(m_pos) == u'\r' && m_pos + 1 < size && m_text.at(m_pos + 1) == u'\n')
                ++m_pos;
            ++m_pos;
        }
        if (quotes) {
            // The unquoted copy lives in the reader, which is why the returned view is good only
            // until the next call.
            m_unquoted = field.toString();
            m_unquoted.remove(u'"');
            field = m_unquoted;
        }
        return field.trimmed();
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
    QString m_unquoted;
};

float fieldValue(QStringView field)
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
        const QString text = QString::fromLatin1(file.readAll());
        FieldReader fields(text);
        try {
            while (!fields.atEnd()) {
                // Blank fields between records are skipped.
                const QStringView first = fields.next();
                if (first.isEmpty())
                    continue;
                std::array<float, 3> row{fieldValue(first), 0.0f, 0.0f};
                for (std::size_t k = 1; k < row.size(); ++k) {
                    // A record cut short at the end of the file fails the whole read, not just
                    // that row.
                    if (fields.atEnd())
                        throw RuntimeError(62); // input past end of file
                    row[k] = fieldValue(fields.next());
                }
                rows.push_back(row);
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
        // Exact comparison of stored singles widened to double: a level must be passed as a
        // widened float (0.05f, not 0.05) to match; duplicates give the first row.
        if (static_cast<double>(row[0]) == df && static_cast<double>(row[1]) == alpha)
            return row[2];
    }
    return 0.0f;
}

} // namespace General
