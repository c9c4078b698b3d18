#include "printmodule.h"

#include "printservice.h"

CPrintModule* PrintModule(QString*)
{
    static CPrintService service;
    return &service;
}
