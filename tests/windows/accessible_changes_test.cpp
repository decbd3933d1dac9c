// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each key: every display that changes tells it once, and a
// display that keeps its text tells it nothing; a key on a very long line is told in the offsets of
// the tape's text as the screen reader reads it. Qt's accessibility update handler takes the place
// of the bridge to the accessibility bus and records every event of each key. Qt leaves out some
// events while no bridge is active, so this runs on X11 with the bridge started on a private bus
// (tests/windows/CMakeLists.txt); elsewhere it is skipped.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <map>
#include <utility>
#include <vector>

#include "tests/windows/window_fixture.h"

namespace tarvenock::testing {
namespace {

struct Change {
  QString object;  // the control's object name, or its class for Qt's inner parts
  QAccessible::Event type;
};

std::vector<Change>& Recorded() {
  static std::vector<Change> changes;
  return changes;
}

void Record(QAccessibleEvent* event) {
  const QObject* object = event->object();
  if (object == nullptr) {
    if (QAccessibleInterface* iface = event->accessibleInterface()) object = iface->object();
  }
  QString name = object == nullptr ? QStringLiteral("?") : object->objectName();
  if (name.isEmpty() && object != nullptr)
    name = QString::fromLatin1(object->metaObject()->className());
  Recorded().push_back(Change{name, event->type()});
}

// The displays the engine sets: the status, the sign, the subtotal and the gap.
const QStringList kDisplays = {QStringLiteral("BarreEtatPanel"), QStringLiteral("Signe"),
                               QStringLiteral("sousTotal"), QStringLiteral("Ecart")};

// The kinds of event that say what a control shows.
bool TellsAChange(QAccessible::Event type) {
  switch (type) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      return true;
    default:
      return false;
  }
}

// The text and caret events the screen reader is told, with their offsets.
struct Told {
  QAccessible::Event type;
  int offset;
  QString text;
};

std::vector<Told>& TellsSeen() {
  static std::vector<Told> told;
  return told;
}

void Note(QAccessibleEvent* event) {
  switch (event->type()) {
    case QAccessible::TextInserted: {
      auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
      TellsSeen().push_back({e->type(), e->changePosition(), e->textInserted()});
      break;
    }
    case QAccessible::TextRemoved: {
      auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
      TellsSeen().push_back({e->type(), e->changePosition(), e->textRemoved()});
      break;
    }
    case QAccessible::TextCaretMoved:
      TellsSeen().push_back(
          {event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}});
      break;
    default:
      break;
  }
}

}  // namespace

class AccessibleChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      QSKIP("needs the accessibility bridge of X11");
    }
    // The bridge starts once it reaches the accessibility bus.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);
  }

  // Per key of a calculation, each control tells each kind of change at most once, and the
  // displays a key leaves as they were tell nothing.
  void eachChangeIsToldOncePerKey() {
    WindowFixture f;
    f.Open();
    TapeEdit* tape = f.Tape();
    f.BaseTimeBox()->SetText("9h00");
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(Record);
    const QString script = QStringLiteral("7h30+1h45\r-0h15+2h00\r");
    int k = 0;
    for (const QChar key : script) {
      ++k;
      Recorded().clear();
      if (key == QLatin1Char('\r')) {
        QTest::keyClick(tape, Qt::Key_Return);
      } else {
        QTest::keyClick(tape, key.toLatin1());
      }
      QCoreApplication::processEvents();
      std::map<std::pair<QString, int>, int> counts;
      for (const Change& change : Recorded()) {
        if (TellsAChange(change.type)) ++counts[{change.object, static_cast<int>(change.type)}];
      }
      for (const auto& [what, count] : counts) {
        if (count > 1) {
          QAccessible::installUpdateHandler(nullptr);
          QFAIL(qPrintable(QStringLiteral("key %1 (%2): %3 told change 0x%4 %5 times")
                               .arg(k)
                               .arg(key == QLatin1Char('\r') ? QStringLiteral("Enter") : key)
                               .arg(what.first)
                               .arg(what.second, 0, 16)
                               .arg(count)));
        }
      }
      // A digit changes the tape alone: the status, the sign, the subtotal and the gap stay.
      if (key.isDigit() || key == QLatin1Char('h')) {
        for (const auto& [what, count] : counts) {
          if (!kDisplays.contains(what.first)) continue;
          QAccessible::installUpdateHandler(nullptr);
          QFAIL(qPrintable(QStringLiteral("key %1 (%2) left the displays as they were, yet %3 "
                                          "told change 0x%4")
                               .arg(k)
                               .arg(key)
                               .arg(what.first)
                               .arg(what.second, 0, 16)));
        }
      }
    }
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(f.TapeLines().last(), QString("11h00"));
    QVERIFY(f.dialogs.shown().empty());
  }

  // A key on a line long enough to be folded is told in the offsets of the tape as it reads.
  void theScreenReaderIsToldTheOffsetsItReads() {
    WindowFixture f;
    QAccessible::installUpdateHandler(&Note);
    f.Open();
    TapeEdit* tape = f.Tape();
    tape->setFocus();
    QString digits;
    for (int i = 0; i < 600; ++i) digits += QChar(u'0' + i % 10);
    TypeText(tape, digits);
    TellsSeen().clear();
    TypeText(tape, QStringLiteral("5"));
    QTest::keyClick(tape, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(nullptr);
    bool inserted = false;
    bool removed = false;
    for (const Told& told : TellsSeen()) {
      if (told.type == QAccessible::TextInserted) {
        QCOMPARE(told.offset, 600);
        QCOMPARE(told.text, QStringLiteral("5"));
        inserted = true;
      }
      if (told.type == QAccessible::TextRemoved) {
        QCOMPARE(told.offset, 600);
        QCOMPARE(told.text.size(), 1);
        removed = true;
      }
      if (told.type == QAccessible::TextCaretMoved) {
        QVERIFY(told.offset == 600 || told.offset == 601);
      }
    }
    QVERIFY(inserted);
    QVERIFY(removed);
  }
};

}  // namespace tarvenock::testing

QTEST_MAIN(tarvenock::testing::AccessibleChangesTest)
#include "accessible_changes_test.moc"
