// Precompiled header of every test program.
#pragma once

#include "CorePch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
