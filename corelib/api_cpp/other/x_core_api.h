// Export macro of the core library.
#pragma once
#include <QtGlobal>

#if defined(QAV_CORE_API_LIBRARY)
#define QAV_CORE_API Q_DECL_EXPORT
#else
#define QAV_CORE_API Q_DECL_IMPORT
#endif
