// The search selects its hits in the glossary box; the case runner sees the selected text, this test
// also sees where the selection lies.
#include "calculators/api_reference_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

#include "calculators/wellhead_glossary.h"
#include "test_support.h"

namespace varnuk {
namespace {

class ApiReferenceWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = new Form40;
        window->show();
        source = window->findChild<ui::TextArea*>(QStringLiteral("txtSource"));
        searchBox = window->findChild<ui::TextBox*>(QStringLiteral("Text1111"));
        findButton = window->findChild<ui::CommandButton*>(QStringLiteral("cmdFind"));
        nextButton = window->findChild<ui::CommandButton*>(QStringLiteral("cmdFindNext"));
        ASSERT_TRUE(source && searchBox && findButton && nextButton);
    }
    void TearDown() override { delete window; }

    void find(const QString& text) {
        searchBox->setText(text);
        findButton->click();
    }
    // Start and end of the selection (equal for a bare caret), counted from 0.
    std::pair<int, int> selection() const {
        const QTextCursor cursor = source->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    test::RecordingServices services;
    Form40* window = nullptr;
    ui::TextArea* source = nullptr;
    ui::TextBox* searchBox = nullptr;
    ui::CommandButton* findButton = nullptr;
    ui::CommandButton* nextButton = nullptr;
};

TEST_F(ApiReferenceWindowTest, OpensOnItsFirstTabWithTheGlossaryAndAnEmptySearchBox) {
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    const QStringList captions{QStringLiteral("螺纹标识"), QStringLiteral("额定温度"),
                               QStringLiteral("英文查找"), QStringLiteral("材料应用"),
                               QStringLiteral("材料要求")};
    ASSERT_EQ(tabs->count(), captions.size());
    for (int i = 0; i < tabs->count(); ++i) EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("40.API有关资料"));
    EXPECT_EQ(source->toPlainText().toStdU16String(), apiGlossaryText());
    EXPECT_TRUE(searchBox->text().isEmpty());
    for (const char* name : {"Image4", "Image5", "Image6", "Image2", "Image1", "Image7"}) {
        EXPECT_NE(window->findChild<ui::Drawing*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

TEST_F(ApiReferenceWindowTest, SelectsEachActuatorInTurnAndStartsAgainAfterTheEndMessage) {
    const QString text = source->toPlainText();
    find(QStringLiteral("ACTUATOR"));
    EXPECT_EQ(selection(), std::make_pair(4, 12));  // characters 5 to 12
    EXPECT_EQ(window->focusWidget(), source);

    for (int hit = 2; hit <= 7; ++hit) {
        const int previous = selection().first;
        searchBox->setFocus();
        nextButton->click();
        const int start = static_cast<int>(text.indexOf(QStringLiteral("ACTUATOR"), previous + 1));
        EXPECT_EQ(selection(), std::make_pair(start, start + 8)) << hit;
        EXPECT_EQ(window->focusWidget(), source) << hit;
    }
    const auto last = selection();
    EXPECT_TRUE(services.messages.log.empty());

    nextButton->click();
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"ACTUATOR\""));
    EXPECT_EQ(services.messages.log[0].title, QStringLiteral("查找"));
    EXPECT_EQ(selection(), last);

    nextButton->click();
    EXPECT_EQ(selection(), std::make_pair(4, 12));
    EXPECT_EQ(services.messages.log.size(), 1u);
}

TEST_F(ApiReferenceWindowTest, AMissShowsTheSearchTextAndKeepsTheSelection) {
    find(QStringLiteral("ACTUATOR"));
    find(QStringLiteral("actuator"));
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"actuator\""));
    EXPECT_EQ(selection(), std::make_pair(4, 12));
}

TEST_F(ApiReferenceWindowTest, TheEndMessageShowsAtMostTheFirstFortyCharactersOfTheSearch) {
    const QString forty = QStringLiteral("ABCDEFGHIJ").repeated(4);
    struct Case {
        QString search;
        QString shown;
    };
    // U+1D400 takes two UTF-16 units but is one character.
    const QString wide = QString::fromUcs4(U"\U0001D400");
    const Case cases[] = {
        {forty, forty},
        {forty + QStringLiteral("K"), forty + QChar(0x2026)},
        {QString(100000, QLatin1Char('Q')), QString(40, QLatin1Char('Q')) + QChar(0x2026)},
        {wide.repeated(40), wide.repeated(40)},
        {wide.repeated(41), wide.repeated(40) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        services.messages.log.clear();
        find(c.search);
        ASSERT_EQ(services.messages.log.size(), 1u) << c.search.size();
        EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"") + c.shown + QLatin1Char('"'))
            << c.search.size();
    }
}

TEST_F(ApiReferenceWindowTest, FindNextBeforeAnyFindSearchesNothing) {
    searchBox->setText(QStringLiteral("ACTUATOR"));
    nextButton->click();
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"\""));
    EXPECT_EQ(services.messages.log[0].title, QStringLiteral("查找"));
}

TEST_F(ApiReferenceWindowTest, AnEmptySearchMovesTheCaretOneCharacterAtATime) {
    source->setPlainText(QStringLiteral("AB"));
    find(QString());
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    EXPECT_EQ(window->focusWidget(), source);
    nextButton->click();
    EXPECT_EQ(selection(), std::make_pair(1, 1));
    nextButton->click();
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"\""));
    nextButton->click();
    EXPECT_EQ(selection(), std::make_pair(0, 0));
}

TEST_F(ApiReferenceWindowTest, FindNextKeepsSearchingTheTextsTakenByTheLastFind) {
    find(QStringLiteral("ACTUATOR"));
    searchBox->setText(QStringLiteral("CASING"));
    nextButton->click();
    const QString text = source->toPlainText();
    const int second = static_cast<int>(text.indexOf(QStringLiteral("HYDRAULIC ACTUATOR"))) + 10;
    EXPECT_EQ(selection(), std::make_pair(second, second + 8));

    // The box was edited and is now shorter than the hit: the selection stops at its end.
    source->setPlainText(QStringLiteral("X ACTUATOR Y"));
    nextButton->click();
    EXPECT_TRUE(services.messages.log.empty());
    EXPECT_EQ(selection(), std::make_pair(12, 12));

    // "查  找" takes both boxes anew: no CASING in the edited text.
    findButton->click();
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("查找结束 \"CASING\""));
    find(QStringLiteral("ACTUATOR"));
    EXPECT_EQ(selection(), std::make_pair(2, 10));
}

// A find leaves the keyboard on the hit in the glossary: Enter there, what the user presses to look
// again, finds the next hit, and no key the user types changes the glossary, which still copies.
TEST_F(ApiReferenceWindowTest, EnterAfterAFindFindsTheNextHitAndNoKeyChangesTheGlossary) {
    window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QApplication::setActiveWindow(window);
    const QString glossary = source->toPlainText();
    const int first = static_cast<int>(glossary.indexOf(QStringLiteral("CHOKE")));
    const int second = static_cast<int>(glossary.indexOf(QStringLiteral("CHOKE"), first + 1));

    searchBox->setFocus();
    QTest::keyClicks(searchBox, "CHOKE");
    QTest::keyClick(searchBox, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(first, first + 5));
    ASSERT_EQ(QApplication::focusWidget(), source);
    QTest::keyClick(source, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(second, second + 5));
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab}) {
        source->setFocus();
        QTest::keyClick(source, key);
    }
    source->setFocus();
    QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(source, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(source->toPlainText(), glossary);
    EXPECT_TRUE(services.messages.log.empty());

    source->selectAll();
    QTest::keyClick(source, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), glossary);
}

// Enter in the glossary looks again only for a word a find took: before any find, and after a find
// of nothing, it does nothing; the button keeps answering as it does.
TEST_F(ApiReferenceWindowTest, EnterInTheGlossaryBeforeAFindOfAWordDoesNothing) {
    window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
    QApplication::setActiveWindow(window);
    const auto enter = [this] {
        source->setFocus();
        QTest::keyClick(source, Qt::Key_Return);
    };
    searchBox->setText(QStringLiteral("CHOKE"));
    enter();
    EXPECT_TRUE(services.messages.log.empty());
    EXPECT_EQ(selection(), std::make_pair(0, 0));

    find(QString());
    enter();
    enter();
    EXPECT_TRUE(services.messages.log.empty());
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    nextButton->click();
    EXPECT_EQ(selection(), std::make_pair(1, 1));
}

TEST_F(ApiReferenceWindowTest, HitsFarBeyond32767AreSelected) {
    source->setPlainText(QString(40000, QLatin1Char('x')) + QStringLiteral("ACTUATOR"));
    find(QStringLiteral("ACTUATOR"));
    EXPECT_TRUE(services.messages.log.empty());
    EXPECT_EQ(selection(), std::make_pair(40000, 40008));
    nextButton->click();
    ASSERT_EQ(services.messages.log.size(), 1u);
    nextButton->click();
    EXPECT_EQ(selection(), std::make_pair(40000, 40008));
}

}  // namespace
}  // namespace varnuk
