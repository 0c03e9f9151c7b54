// The worked solution of the distributions window: the given data, whether
// the exercise is binomial or Poisson, the working of the question asked and
// of the mean, variance and standard deviation.

#include "Distribution.h"
#include "DistributionFrm.h"

#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"

#include <functional>

namespace {

// Continuation lines line up under the first "=" of a block.
const QString Indent(16, QLatin1Char(' '));

// Every computed value is single precision and is formatted by Convert::Str.
QString str(float value)
{
    return Convert::Str(value);
}

} // namespace

void DistributionFrm::SolveRequest()
{
    ClearSolutionBox();
    // The constructor reads and validates the window's inputs; on Error the refusal has already
    // been shown, so nothing more is typed.
    Distribution d(*this);
    if (d.Error)
        return;

    const auto ticked = [this](int i) { return Check1(i)->Value() == 1; };
    // Each line is built whole, its values asked for left to right, before
    // any of it is typed: a value that cannot be computed ends the request
    // with the line it belongs to left out.
    QString line;
    // The built line is typed and then emptied, so the next line is built from nothing.
    const auto typeBuilt = [this, &line]() {
        TypeLine(line);
        line.clear();
    };

    // P(y < Y) or P(y > Y): the terms, their values and their sum, a line
    // each. A long list takes minutes to type, so all three lines are built
    // before the first is typed: a value that cannot be computed ends the
    // request before any of the block, not after the typing.
    const auto cumulativeBlock = [&](const char *relation, const std::function<QString()> &terms,
                                     const std::function<QString()> &values,
                                     const std::function<float()> &sum) {
        // The three lines are evaluated in order (terms, then values, then sum) and held in full
        // until all three are built.
        QString block[3];
        block[0] += QStringLiteral("P(y ") + QLatin1String(relation) + QLatin1Char(' ');
        block[0] += str(d.GetY());
        block[0] += QStringLiteral(") = ");
        block[0] += terms();
        block[1] += Indent + QStringLiteral("= ");
        block[1] += values();
        block[2] += Indent + QStringLiteral("= ");
        block[2] += str(sum());
        for (QString &built : block)
            TypeLine(built);
    };

    // Each ticked datum is joined to the line through AppendComma, and the line ends with ";".
    TypeLine(QStringLiteral("Data given:"));
    if (ticked(0)) {
        AppendComma(line);
        line += QStringLiteral("n = ");
        line += str(d.GetN());
    }
    if (ticked(1)) {
        AppendComma(line);
        line += QStringLiteral("p = ");
        line += str(d.GetP());
    }
    if (ticked(4)) {
        AppendComma(line);
        line += QStringLiteral("rate = ");
        line += str(d.GetRate());
    }
    static const char *const relation[3] = {"=", "<", ">"};
    // All three options are checked, but the group is exclusive, so at most one relation is added.
    for (int i = 0; i <= 2; ++i) {
        if (ticked(2) && Option1(i)->Value()) {
            AppendComma(line);
            line += QStringLiteral("P(y ") + QLatin1String(relation[i]) + QLatin1Char(' ');
            line += str(d.GetY());
            line += QStringLiteral(") = ?");
        }
    }
    line += QStringLiteral(";");
    typeBuilt();
    TypeLine(QString());

    // Binomial needs a question, n, and either p or the table; Poisson needs a question and the
    // rate. Binomial is tested first, so it wins if both hold.
    const bool question = ticked(5) || ticked(2);
    const bool binomial = question && (ticked(3) || ticked(1)) && ticked(0);
    const bool poisson = question && ticked(4);

    Pause(true);

    // The question of the first selected option, read now: the student may
    // have changed it while the data were being typed.
    const auto chosenOption = [this]() {
        // The result is -1 when no option is selected, and then only the mean part is worked.
        for (int i = 0; i <= 2; ++i)
            if (Option1(i)->Value())
                return i;
        return -1;
    };

    if (binomial) {
        TypeLine(QStringLiteral("Given data indicates that this is a Binomial distribution;"));
        TypeLine(QString());
        Pause(false);

        const int option = chosenOption();
        // The exact case takes five lines: the formula, the substituted values, the factorials,
        // the coefficient, and the value BP gives.
        if (option == 0) {
            line += QStringLiteral("P(y = ");
            line += str(d.GetY());
            line += QStringLiteral(") = C(n, y)p^(y).q^(n-y)");
            typeBuilt();

            line += Indent + QStringLiteral("= C(");
            line += str(d.GetN());
            line += QStringLiteral(", ");
            line += str(d.GetY());
            line += QStringLiteral(")");
            line += str(d.GetP());
            line += QStringLiteral("^(");
            line += str(d.GetY());
            line += QStringLiteral(").");
            line += str(d.GetQ());
            line += QStringLiteral("^(");
            line += str(d.GetN_Y());
            line += QStringLiteral(")");
            typeBuilt();

            line += Indent + QStringLiteral("= (");
            line += str(d.GetN());
            line += QStringLiteral("!)/(");
            line += str(d.GetY());
            line += QStringLiteral("!");
            line += str(d.GetN_Y());
            line += QStringLiteral("!)");
            line += str(d.GetP());
            line += QStringLiteral("^(");
            line += str(d.GetY());
            line += QStringLiteral(").");
            line += str(d.GetQ());
            line += QStringLiteral("^(");
            line += str(d.GetN_Y());
            line += QStringLiteral(")");
            typeBuilt();

            line += Indent + QStringLiteral("= (");
            line += str(d.GetChoose());
            line += QStringLiteral(")");
            line += str(d.GetP());
            line += QStringLiteral("^(");
            line += str(d.GetY());
            line += QStringLiteral(").");
            line += str(d.GetQ());
            line += QStringLiteral("^(");
            line += str(d.GetN_Y());
            line += QStringLiteral(")");
            typeBuilt();

            line += Indent + QStringLiteral("= ");
            line += str(d.BP());
            typeBuilt();
        } else if (option == 1) {
            cumulativeBlock(
                "<", [&] { return d.GetPListStr_Less(); }, [&] { return d.GetPListVal_Less(); },
                [&] { return d.BP_Less(); });
        } else if (option == 2) {
            cumulativeBlock(
                ">", [&] { return d.GetPListStr_More(); }, [&] { return d.GetPListVal_More(); },
                [&] { return d.BP_More(); });
        }
        // A blank line and a pause follow only when a probability question was worked.
        if (option >= 0) {
            TypeLine(QString());
            Pause(false);
        }

        if (ticked(5)) {
            // Binomial mean np, variance npq, and the standard deviation from BGetSD.
            line += QStringLiteral("mean = np = ");
            line += str(d.GetN());
            line += QStringLiteral("(");
            line += str(d.GetP());
            line += QStringLiteral(") = ");
            line += str(d.BGetMean());
            typeBuilt();

            line += QStringLiteral("variance = npq = ");
            line += str(d.GetN());
            line += QStringLiteral("(");
            line += str(d.GetP());
            line += QStringLiteral(")(");
            line += str(d.GetQ());
            line += QStringLiteral(") = ");
            line += str(d.BGetVar());
            typeBuilt();

            line += QStringLiteral("standard deviation = root(variance) = ");
            line += str(d.BGetSD());
            typeBuilt();
            TypeLine(QString());
        }
    } else if (poisson) {
        TypeLine(QStringLiteral("Given data indicates that this is a Poisson distribution;"));
        TypeLine(QString());

        const int option = chosenOption();
        if (option == 0) {
            line += QStringLiteral("P(y = ");
            line += str(d.GetY());
            line += QStringLiteral(") = ((rate)^(y)/y!)e^(-rate)");
            typeBuilt();

            line += Indent + QStringLiteral("= ((");
            line += str(d.GetRate());
            line += QStringLiteral(")^(");
            line += str(d.GetY());
            line += QStringLiteral(")/");
            // fact returns a double and goes straight to Convert::Str rather than through str, so
            // it is not narrowed to float.
            line += Convert::Str(d.fact(d.GetY()));
            line += QStringLiteral(")e^(");
            line += str(-d.GetRate());
            line += QStringLiteral(")");
            typeBuilt();

            line += Indent + QStringLiteral("= ");
            line += str(d.PP());
            typeBuilt();
        } else if (option == 1) {
            cumulativeBlock(
                "<", [&] { return d.PGetPListStr_Less(); }, [&] { return d.PGetPListVal_Less(); },
                [&] { return d.PP_Less(); });
        } else if (option == 2) {
            cumulativeBlock(
                ">", [&] { return d.PGetPListStr_More(); }, [&] { return d.PGetPListVal_More(); },
                [&] { return d.PP_More(); });
        }
        if (option >= 0) {
            TypeLine(QString());
            Pause(false);
        }

        if (ticked(5)) {
            // For Poisson the mean and the variance both equal the rate, and PGetSD gives the
            // standard deviation.
            line += QStringLiteral("mean = E(Y) = rate = ");
            line += str(d.GetRate());
            typeBuilt();
            line += QStringLiteral("variance = rate = ");
            line += str(d.GetRate());
            typeBuilt();
            line += QStringLiteral("standard deviation = root(variance) = ");
            line += str(d.PGetSD());
            typeBuilt();
            TypeLine(QString());
        }
    } else {
        // Neither case holds: the message is shown and the request ends without "DONE.".
        MessageBox::Show(QStringLiteral(
            "No question is requested! Please select the desired question and try again."));
        return;
    }

    TypeLine(QStringLiteral("DONE."));
}
