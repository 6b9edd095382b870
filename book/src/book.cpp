#include "orvane/book/book.h"
