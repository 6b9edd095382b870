#include "orvane/book/search.h"
