/*
 * Routes errors that escaped toolkit code to a report: through Enter, and so through the
 * application's Guard, when one exists, otherwise as a qWarning line.
 */
#include "toolkit/qt/entry.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include "toolkit/errors.h"

namespace tk::qt {
namespace {
bool g_report_waiting = false;
}  // namespace

void ReportWithoutApplication(std::exception_ptr error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    qWarning("unhandled error without an application: %s", e.what());
  } catch (...) {
    qWarning("unhandled error without an application");
  }
}

void QueueReport(std::exception_ptr error) noexcept {
  // Drops this error while another queued report is still pending.
  if (g_report_waiting) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) {
    ReportWithoutApplication(error);
    return;
  }
  g_report_waiting = true;
  const bool queued = QMetaObject::invokeMethod(
      app,
      [error] {
        // Cleared before reporting, so a later failure can be queued again.
        g_report_waiting = false;
        Enter([&error] { std::rethrow_exception(error); });
      },
      Qt::QueuedConnection);
  // Queueing failed: prints now and frees the slot.
  if (!queued) {
    g_report_waiting = false;
    ReportWithoutApplication(error);
  }
}

}  // namespace tk::qt
