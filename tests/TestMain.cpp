/*
 * Runs every registered test class in one QApplication, after Fonts::Install, and exits non-zero
 * if any class fails.
 */
#include "TestRegistry.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QTest>
#include <memory>

std::vector<TestFactory> &testFactories()
{
    // A function-local static, so registrars in other files find the list built whatever order
    // their statics start in.
    static std::vector<TestFactory> list;
    return list;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fonts::Install();
    int status = 0;
    for (auto &make : testFactories()) {
        std::unique_ptr<QObject> test(make());
        // Exit codes are OR-ed together, so one failing class is enough to make the status
        // non-zero.
        status |= QTest::qExec(test.get(), argc, argv);
    }
    return status;
}
