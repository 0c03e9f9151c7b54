#pragma once

#include <QObject>
#include <functional>
#include <vector>

// Each test folder builds one executable; its test classes register here and
// TestMain runs them all in one process.
using TestFactory = std::function<QObject *()>;
std::vector<TestFactory> &testFactories();

struct TestRegistrar
{
    explicit TestRegistrar(TestFactory f) { testFactories().push_back(std::move(f)); }
};

#define QF_REGISTER_TEST(Class)                                                                    \
    static TestRegistrar registrar_##Class([]() -> QObject * { return new Class; });
