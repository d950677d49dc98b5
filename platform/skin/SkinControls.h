#pragma once
// The skinned components of the main window. Each is bound to a skin data object and an
// element name; while its skin has no such element it draws its plain default look.
// The skin format is described in docs/skin-format.md.
#include "TspSkinBinding.h"
#include "TspSkinButton.h"
#include "TspSkinData.h"
#include "TspSkinFocusFrame.h"
#include "TspSkinForm.h"
#include "TspSkinHint.h"
#include "TspSkinLabel.h"
#include "TspSkinPanel.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
