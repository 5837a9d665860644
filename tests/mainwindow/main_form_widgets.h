// The main window with its form's widgets, for the tests that click and read them.
#pragma once

#include "mainwindow/main_form.h"
#include "ui_mainform.h"
