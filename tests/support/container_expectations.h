#pragma once

// What the window tests expect of a design container: a frame that holds a page's controls under
// its design name while keeping them where the page had them.

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <initializer_list>

namespace varnuk::test {

// `container` stands at its page's top left corner and holds each named control directly, wholly
// inside it.
inline void expectHoldsInPlace(const QWidget* container, std::initializer_list<const char*> names) {
    EXPECT_EQ(container->pos(), QPoint(0, 0)) << container->objectName().toStdString();
    for (const char* name : names) {
        const QWidget* inside =
            container->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(inside, nullptr) << name;
        EXPECT_TRUE(container->rect().contains(inside->geometry())) << name;
    }
}

}  // namespace varnuk::test
