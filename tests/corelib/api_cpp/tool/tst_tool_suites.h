// The test classes of the tool executable, run one after another by its main.
#pragma once
#include <QObject>

QObject* NewFormatToolTest();
QObject* NewDataTypeToolTest();
QObject* NewFileJsonToolTest();
QObject* NewImageUiToolTest();
QObject* NewPdfToolTest();
