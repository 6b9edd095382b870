#include "orvane/book/person.h"

#include <gtest/gtest.h>
