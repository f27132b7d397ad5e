// Must not build: the view-models reach the table master only through ui/TableServices.h, and
// the build keeps the table's headers out of their sight.
#include "table/TableMain.h"
