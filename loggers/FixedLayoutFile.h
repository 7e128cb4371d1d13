#pragma once

#include "loggers/ImageTemplates.h"
#include "loggers/VxlFile.h"

#include <QString>

// The .vxl file steps of a model class whose image has one fixed layout (Model::layout) and
// whose reassessment window counts whole records: reading, writing, the window and a template.
template <class Model> class FixedLayoutFile
{
public:
    // Reads the .vxl file at path; the reassessment window is applied unless noWindow.
    bool ReadFile(const QString &path, bool noWindow)
    {
        if (!VxlFile::Load(Self(), path))
            return false;
        Self().TakeFileContent(Model::layout);
        if (!noWindow)
            ApplyReassessmentWindow();
        return true;
    }
    bool WriteFile(const QString &path) { return VxlFile::Write(Self(), Model::layout, path); }
    void ApplyReassessmentWindow() { VxlFile::ApplyWindow(Self().image, Model::layout, 1); }

protected:
    // Reads the template at path into the image but what keep kept of it before, with no count
    // and no window; false when the template cannot be read or holds less than a whole image.
    bool LoadTemplateKeeping(const QString &path, const TemplateKeep &keep)
    {
        const bool read = ReadFile(path, false) && Self().rawFile.size() >= Model::imageSize;
        keep.Restore(Self().image);
        ClearCountAndWindow(Self().image, Model::layout);
        return read;
    }

private:
    Model &Self() { return static_cast<Model &>(*this); }
};
